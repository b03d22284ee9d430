// Line renderers and trails as camera-facing ribbons: each polyline becomes a strip whose width
// and colour follow the component's curves, turned at every point to face the camera. All
// ribbons a camera sees are built on the CPU into one buffer and drawn with one call, blended.
#pragma once

#include <vector>

#include "engine/render/RenderRegistry.h"
#include "engine/render/gl/GlFrameStats.h"
#include "engine/render/gl/GlHandle.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlStreamBuffer.h"

namespace engine {

class GlRibbonPass {
 public:
  GlRibbonPass();

  void Draw(const platform::Camera& camera, const RenderRegistry& registry, GlFrameStats& stats);

 private:
  struct Vertex {
    platform::Vec3 position;
    platform::Vec4 color;
  };
  struct Point {
    platform::Vec3 position;
    float width;
    platform::Vec4 color;
  };

  void AddLine(const platform::LineRenderer& line);
  void AddTrail(const platform::TrailRenderer& trail);
  // Turns points_ into triangles facing the eye.
  void EmitStrip();

  GlProgram program_;
  GlVertexArray vertexArray_;
  GlStreamBuffer buffer_;
  std::vector<Point> points_;
  std::vector<Vertex> vertices_;
  platform::Vec3 eye_{0};
};

}  // namespace engine
