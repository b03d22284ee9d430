#include "engine/render/gl/GlSkyPass.h"

#include "engine/render/gl/GlShaderSources.h"

namespace engine {

GlSkyPass::GlSkyPass()
    : program_({shaders::kPrelude, shaders::kSkyVertex}, {shaders::kPrelude, shaders::kSkyFragment}),
      empty_(GlVertexArray::Make()) {
  program_.BindBlock("Frame", 0);
}

void GlSkyPass::Draw(GlFrameStats& stats) const {
  // The far plane passes only where the depth is still cleared.
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glDisable(GL_BLEND);
  program_.Use();
  glBindVertexArray(empty_.get());
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++stats.drawCalls;
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
}

}  // namespace engine
