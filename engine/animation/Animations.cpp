/*
 * Keeps the list of animated components and evaluates them once per OnAnimation, in the order they
 * were added.
 */
#include "platform/animation/Animations.h"

#include <algorithm>
#include <memory>

#include "engine/animation/InstallAnimation.h"
#include "platform/animation/AnimatedComponent.h"
#include "platform/runtime/World.h"

namespace platform {

void Animations::Add(AnimatedComponent& component) {
  // Adding twice has no effect, so a component is evaluated once per frame.
  if (std::find(components_.begin(), components_.end(), &component) == components_.end()) {
    components_.push_back(&component);
  }
}

void Animations::Remove(AnimatedComponent& component) {
  const auto it = std::find(components_.begin(), components_.end(), &component);
  if (it == components_.end()) return;
  // During evaluation the slot is only cleared, because erasing would shift the components behind
  // it under the running loop. OnAnimation sweeps the empty slots afterwards.
  if (evaluating_) {
    *it = nullptr;
  } else {
    components_.erase(it);
  }
}

void Animations::OnAnimation() {
  // Handlers of animation events may enable components (evaluated from the next frame on) or
  // disable them (skipped at once).
  evaluating_ = true;
  const Time& time = world_.time();
  // Fixed before the loop so that components appended by handlers wait; indexing also survives the
  // list reallocating.
  const std::size_t count = components_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (AnimatedComponent* c = components_[i]) c->Evaluate(time);
  }
  evaluating_ = false;
  std::erase(components_, nullptr);
}

}  // namespace platform

namespace engine {

platform::Animations& InstallAnimation(platform::World& world) {
  return world.Provide(std::make_unique<platform::Animations>(world));
}

}  // namespace engine
