// The sky gradient behind everything a camera that clears to the sky draws: one full-viewport
// triangle on the far plane whose colour follows RenderSettings::SkyColor along each pixel's view
// direction. Drawn after the opaque meshes into the cleared depth, it colours only the pixels
// they left empty.
#pragma once

#include "engine/render/gl/GlFrameStats.h"
#include "engine/render/gl/GlHandle.h"
#include "engine/render/gl/GlProgram.h"

namespace engine {

class GlSkyPass {
 public:
  GlSkyPass();
  void Draw(GlFrameStats& stats) const;

 private:
  GlProgram program_;
  GlVertexArray empty_;  // core profiles draw only with a vertex array bound
};

}  // namespace engine
