// Advances the enabled particle systems and trails once a frame, after all per-frame updates
// and before the camera director and the renderer, whatever renderer draws them (the null one
// included), so effects behave the same headless and in a window.
#pragma once

#include <vector>

#include "engine/render/RenderRegistry.h"
#include "platform/runtime/WorldSystem.h"

namespace engine {

class EffectsSimulator : public platform::WorldSystem {
 public:
  EffectsSimulator(platform::World& world, RenderRegistry& registry);

  void OnRender() override;

 private:
  platform::World& world_;
  RenderRegistry& registry_;
  // Systems that ran out this frame; their stop actions may disable or destroy objects, which
  // changes the registry, so they run after the walk.
  std::vector<platform::ParticleSystem*> finished_;
};

}  // namespace engine
