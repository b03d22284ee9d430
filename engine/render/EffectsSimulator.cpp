#include "engine/render/EffectsSimulator.h"

namespace engine {

EffectsSimulator::EffectsSimulator(platform::World& world, RenderRegistry& registry)
    : world_(world), registry_(registry) {
  finished_.reserve(64);
}

void EffectsSimulator::OnRender() {
  const platform::Time& time = world_.time();
  finished_.clear();
  for (platform::ParticleSystem* system : registry_.particles.members()) {
    if (system->Simulate(time.Delta(system->useUnscaledTime))) finished_.push_back(system);
  }
  for (platform::TrailRenderer* trail : registry_.trails.members()) trail->Simulate(time.Delta(trail->useUnscaledTime));
  // A stop callback may destroy or deactivate a system still waiting here: that one is skipped.
  for (platform::ParticleSystem* system : finished_) {
    if (system->isActiveAndEnabled()) system->RaiseStopped();
  }
  finished_.clear();
}

}  // namespace engine
