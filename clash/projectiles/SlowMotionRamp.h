// The slow motion of a decisive shot: the time scale eases from 1 down to kSlowScale, holds,
// then eases back to 1, all on real time through the world's tweens, so it ends at 1 whatever
// happens to the projectile that started it. The slow-motion view is switched off as the scale
// comes back.
#pragma once

#include "platform/core/Ref.h"

namespace platform {
class VirtualCamera;
class World;
}  // namespace platform

struct SlowMotionRamp {
  static constexpr float kSlowScale = 0.05f;
  static constexpr float kEaseInSeconds = 0.75f;
  static constexpr float kHoldSeconds = 1.5f;
  static constexpr float kEaseOutSeconds = 0.25f;

  static void Start(platform::World& world, platform::Ref<platform::VirtualCamera> sloMoCam);
};
