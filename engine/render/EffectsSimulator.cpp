#include "engine/render/EffectsSimulator.h"

namespace engine {

EffectsSimulator::EffectsSimulator(platform::World& world, RenderRegistry& registry) : world_(world), registry_(registry) {
  finished_.reserve(64);
}

void EffectsSimulator::OnRender() {
  const platform::Time& time = world_.time();
  finished_.clear();
  for (platform::ParticleSystem* system : registry_.particles.members()) {
    if (system->Simulate(time.Delta(system->useUnscaledTime))) finished_.push_back(system);
  }
  for (platform::TrailRenderer* trail : registry_.trails.members()) trail->Simulate(time.Delta(trail->useUnscaledTime));
  // Index loop: a stopped callback may stop (and so finish) another system at once, never
  // through this list, but it may destroy one that is waiting here.
  for (std::size_t i = 0; i < finished_.size(); ++i) {
    if (!finished_[i]->IsDestroyed()) finished_[i]->RaiseStopped();
  }
  finished_.clear();
}

}  // namespace engine
