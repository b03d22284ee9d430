// Collects the 2D quads of a frame's user interface into one vertex list with as few batches as
// possible: a batch ends only where the clip rectangle changes or a glyph or sprite needs another texture.
// Rectangles and sprites carry their corner radius and fill for the SDF rounded-rectangle shader; glyphs carry their
// atlas coordinates and how to decode the atlas's distance field. Positions are screen pixels with the origin at the
// lower-left corner.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/math/Rect.h"

namespace engine {

struct UiVertex {
  platform::Vec2 position;
  platform::Vec2 local;  // pixels from the element's centre, along its own axes
  platform::Vec2 uv;
  platform::Vec4 color;
  platform::Vec4 shape;   // half width, half height, corner radius, mode (UiQuadMode)
  platform::Vec4 params;  // rectangle: fill method, amount, origin, clockwise; glyph: SDF thresholds
};

enum class UiQuadMode { Rectangle = 0, GlyphFill = 1, GlyphOutline = 2, Sprite = 3 };

enum class UiFillMethod { Horizontal = 0, Vertical = 1, Radial360 = 2 };

struct UiFill {
  UiFillMethod method = UiFillMethod::Horizontal;
  float amount = 1;  // 1 draws the whole rectangle
  int origin = 0;    // as Image's origin enumerations
  bool clockwise = true;
};

struct UiRectQuad {
  std::array<platform::Vec2, 4> corners;  // lower-left, upper-left, upper-right, lower-right
  platform::Color color;
  float cornerRadius = 0;  // pixels
  UiFill fill;
};

// A region of a texture (uv: its lower-left corner and size) tinted by the colour, cut to the
// rounded rectangle and the fill as a plain rectangle is.
struct UiSpriteQuad {
  UiRectQuad rect;
  platform::Rect uv;
};

// A glyph of the SDF atlas, drawn as its fill (atlas value above fillEdge) or as its outline
// (above outlineEdge: the fill's area too, so outlines go first and fills over them), each
// blended over +-smoothing (SdfShading).
struct UiGlyphQuad {
  std::array<platform::Vec2, 4> corners;
  std::array<platform::Vec2, 4> uvs;
  platform::Color color;
  float edge = 0.5f;
  float smoothing = 0.05f;
  bool outline = false;
};

struct UiBatch {
  std::uint32_t texture = 0;
  bool sampled = false;  // whether any quad reads the texture (plain rectangles do not)
  bool clipped = false;
  platform::Rect clip;
  std::uint32_t firstQuad = 0;
  std::uint32_t quadCount = 0;
};

class UiBatcher {
 public:
  UiBatcher();

  void Clear();
  // Clips the quads added from now on to a pixel rectangle (null: no clipping).
  void SetClip(const platform::Rect* clip);
  void SetTexture(std::uint32_t texture);
  void AddRect(const UiRectQuad& quad);
  // Samples the texture of the last SetTexture.
  void AddSprite(const UiSpriteQuad& quad);
  void AddGlyph(const UiGlyphQuad& quad);

  const std::vector<UiVertex>& vertices() const { return vertices_; }
  const std::vector<UiBatch>& batches() const { return batches_; }
  std::size_t quadCount() const { return vertices_.size() / 4; }

 private:
  // The batch the next quad joins: the last one if its clip matches and, for a quad that samples
  // the texture, its texture too, or it has only plain rectangles so far, which read none.
  UiBatch& Current(bool sampled);
  void AddShaped(const UiRectQuad& quad, UiQuadMode mode, const platform::Rect& uv);

  std::vector<UiVertex> vertices_;
  std::vector<UiBatch> batches_;
  std::uint32_t texture_ = 0;
  bool clipped_ = false;
  platform::Rect clip_;
};

}  // namespace engine
