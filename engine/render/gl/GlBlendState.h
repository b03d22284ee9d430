// The blend states of the renderer's see-through passes (transparent meshes, effects, the UI).
#pragma once

#include <epoxy/gl.h>

namespace engine {

// Straight alpha over the colour; the destination's alpha gathers coverage.
inline void EnableAlphaBlending() {
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// While it lives, the state camera-facing effects draw in: alpha-blended, depth-tested without
// writing depth, both faces drawn. It puts the opaque passes' state back when it goes.
class ScopedEffectState {
 public:
  ScopedEffectState() {
    EnableAlphaBlending();
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
  }
  ~ScopedEffectState() {
    glEnable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
  }
  ScopedEffectState(const ScopedEffectState&) = delete;
  ScopedEffectState& operator=(const ScopedEffectState&) = delete;
};

}  // namespace engine
