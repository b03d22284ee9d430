/*
 * Chains two tweens on the world's time scale: the first eases it down and, on completion, starts
 * the second, which waits out the hold and eases it back. The whole ramp lasts 0.75 + 1.5 + 0.25 =
 * 2.5 s.
 */
#include "clash/projectiles/SlowMotionRamp.h"

#include "platform/render/VirtualCamera.h"
#include "platform/runtime/World.h"
#include "platform/tween/Tweens.h"

void SlowMotionRamp::Start(platform::World& world, platform::Ref<platform::VirtualCamera> sloMoCam) {
  platform::Tweens& tweens = world.Get<platform::Tweens>();
  platform::Time& time = world.time();
  // No tween target: the ramp must run to its end even when the projectile is put away.
  tweens.Value(nullptr, 1.0f, kSlowScale, kEaseInSeconds, [&time](float scale) { time.timeScale = scale; })
      .SetUpdate(true)
      .OnComplete([&tweens, &time, sloMoCam] {
        tweens
            .Value(nullptr, kSlowScale, 1.0f, kEaseOutSeconds,
                   [&time, sloMoCam](float scale) {
                     // Looked up through the Ref at each step, since the camera may be gone by
                     // then.
                     if (platform::VirtualCamera* camera = sloMoCam.get()) camera->SetEnabled(false);
                     time.timeScale = scale;
                   })
            .SetDelay(kHoldSeconds)
            .SetUpdate(true);
      });
}
