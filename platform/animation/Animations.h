// The world's animation system: evaluates every enabled Animator and Animation in the animation
// phase of the frame (after tweens, before LateUpdate), in the order they were enabled. The host
// installs it in every world.
#pragma once

#include <vector>

#include "platform/runtime/WorldSystem.h"

namespace platform {

class AnimatedComponent;
class World;

class Animations : public WorldSystem {
 public:
  explicit Animations(World& world) : world_(world) {}

  void Add(AnimatedComponent& component);
  void Remove(AnimatedComponent& component);

  void OnAnimation() override;

 private:
  World& world_;
  std::vector<AnimatedComponent*> components_;  // nullptr once removed during an evaluation
  bool evaluating_ = false;
};

}  // namespace platform
