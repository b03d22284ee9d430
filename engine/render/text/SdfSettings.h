// How glyphs are baked into a signed-distance-field atlas, and the thresholds a shader needs to
// draw them at any size.
//
// Shader contract (single-channel atlas, linear filtering): sample d = texture(atlas, uv).r in
// 0..1. The glyph outline lies where d == onEdge / 255; d rises by distanceScale / 255 for every
// atlas pixel towards the inside and falls by as much towards the outside, reaching 0 `padding`
// atlas pixels outside the outline. Quads include that padding, so an outline or a soft shadow
// up to `padding` atlas pixels wide is only a lower threshold (see SdfShading). Neighbouring
// quads overlap in their padding: draw every glyph's outline before any fill, or a glyph's outline
// covers the previous glyph's fill.
#pragma once

#include <cstdint>

namespace engine {

struct SdfSettings {
  // Size of the em at which glyphs are baked; quality holds well from small text up to about
  // three times this size.
  float pixelsPerEm = 48;
  int padding = 8;
  std::uint8_t onEdge = 128;
  // onEdge / padding: the field reaches 0 exactly at the edge of the padding.
  float distanceScale = 16;
};

// Thresholds for drawing text of one size: fill where d >= fillEdge, outline where
// outlineEdge <= d < fillEdge, each blended over +-smoothing (half a screen pixel of distance).
struct SdfShading {
  float fillEdge = 0;
  float outlineEdge = 0;
  float smoothing = 0;
};

// outlineWidth is in screen pixels and is clamped to what the padding can represent at this size.
SdfShading ShadingFor(const SdfSettings& sdf, float fontSize, float outlineWidth);

// The widest outline, in screen pixels, that the field holds at this font size.
float MaxOutlineWidth(const SdfSettings& sdf, float fontSize);

}  // namespace engine
