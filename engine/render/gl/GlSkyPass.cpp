#include "engine/render/gl/GlSkyPass.h"

#include "engine/render/gl/GlShaderSources.h"

namespace engine {

GlSkyPass::GlSkyPass()
    : program_({shaders::kPrelude, shaders::kSkyVertex}, {shaders::kPrelude, shaders::kSkyFragment}),
      empty_(GlVertexArray::Make()) {
  program_.BindBlock("Frame", 0);
}

void GlSkyPass::Draw(GlFrameStats& stats) const {
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_BLEND);
  program_.Use();
  glBindVertexArray(empty_.get());
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++stats.drawCalls;
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
  glEnable(GL_DEPTH_TEST);
}

}  // namespace engine
