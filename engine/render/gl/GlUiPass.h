// Draws the canvases over the 3D view: the canvas system's draw list (back to front, in canvas
// sort order) becomes rounded, filled rectangles for images, batched by UiBatcher and drawn
// with a scissor per clip rectangle.
#pragma once

#include "engine/render/gl/GlFrameStats.h"
#include "engine/render/gl/GlHandle.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/UiBatcher.h"
#include "platform/ui/UiDrawList.h"

namespace engine {

class GlUiPass {
 public:
  GlUiPass();

  // Fills the batcher from the draw list (public so that tests can read what a list becomes).
  void Build(const platform::UiDrawList& list);
  void Draw(int screenWidth, int screenHeight, GlFrameStats& stats);
  const UiBatcher& batcher() const { return batcher_; }

 private:
  void AddImage(const platform::UiDrawItem& item);
  void Upload();
  void EnsureIndices(std::size_t quads);

  GlProgram program_;
  GLint screenSizeLocation_;
  GlVertexArray vertexArray_;
  GlBuffer vertices_;
  GlBuffer indices_;
  std::size_t indexQuads_ = 0;
  std::size_t vertexCapacity_ = 0;
  UiBatcher batcher_;
};

}  // namespace engine
