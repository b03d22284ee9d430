// What the OpenGL renderer did in its last frame: draw calls (every glDraw* issued, the shadow,
// sky and UI passes included), and what they covered.
#pragma once

#include <cstdint>

namespace engine {

struct GlFrameStats {
  int drawCalls = 0;
  int cameras = 0;
  int meshInstances = 0;  // mesh copies drawn for the cameras (a renderer per camera and slot)
  int shadowCasters = 0;  // mesh copies drawn into shadow maps
  std::int64_t triangles = 0;
  int ribbons = 0;  // lines and trails
  int particles = 0;
  int uiQuads = 0;  // images and glyphs
};

}  // namespace engine
