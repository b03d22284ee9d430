// A headless world with the animation system and a small rig: root -> Spine -> Arm_L.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/InstallAnimation.h"
#include "platform/animation/AnimationClip.h"
#include "platform/object/Component.h"
#include "platform/runtime/World.h"

namespace platform {

inline constexpr float kFrame = 0.1f;

class AnimationFixture : public ::testing::Test {
 protected:
  AnimationFixture()
      : root(world.CreateGameObject("Rig")),
        spine(world.CreateGameObject("Spine", &root.transform())),
        arm(world.CreateGameObject("Arm_L", &spine.transform())) {
    engine::InstallAnimation(world);
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.RunFrame(kFrame);
  }

  // Moves Arm_L along x from `from` to `to` over `length` seconds.
  static std::shared_ptr<AnimationClip> Slide(const char* name, float from, float to, float length,
                                              WrapMode wrap = WrapMode::Once) {
    auto clip = std::make_shared<AnimationClip>(name, wrap);
    clip->Position("Spine/Arm_L", 0, Vec3(from, 0, 0)).Position("Spine/Arm_L", length, Vec3(to, 0, 0));
    return clip;
  }

  float armX() const { return arm.transform().localPosition().x; }

  World world;
  GameObject& root;
  GameObject& spine;
  GameObject& arm;
};

}  // namespace platform
