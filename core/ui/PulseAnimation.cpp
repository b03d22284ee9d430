/*
 * Drives the object's scale from an endless 0 to 1 phase tween, relative to the scale found when
 * the loop began.
 */
#include "core/ui/PulseAnimation.h"

#include <cmath>
#include <numbers>

#include "platform/object/Transform.h"
#include "platform/runtime/World.h"
#include "platform/tween/Tweens.h"

void PulseAnimation::Start() {
  started_ = true;
  Begin();
}

void PulseAnimation::OnEnable() {
  // The first enable comes before Start, which begins the loop itself.
  if (started_) Begin();
}

void PulseAnimation::OnDisable() {
  if (!started_) return;
  pulse_.Kill();
  transform().SetLocalScale(restScale_);
}

// One pass is a whole breath: out from rest to the peak and back, with no jolt where passes meet.
void PulseAnimation::Begin() {
  pulse_.Kill();
  restScale_ = transform().localScale();
  auto* tweens = world().TryGet<platform::Tweens>();
  if (!tweens) return;
  pulse_ = tweens
               ->Value(this, 0.0f, 1.0f, periodSeconds,
                       [this](float phase) {
                         // Phase 0.25 gives swell 0.5 and phase 0.5 gives 1, so a peakScale of
                         // 1.08 scales by 1.04, then by 1.08.
                         const float swell = 0.5f - 0.5f * std::cos(2.0f * std::numbers::pi_v<float> * phase);
                         transform().SetLocalScale(restScale_ * (1.0f + (peakScale - 1.0f) * swell));
                       })
               .SetEase(platform::Ease::Linear)
               .SetLoops(-1);
}

void PulseAnimation::Pause() { pulse_.Pause(); }

void PulseAnimation::Restart() {
  if (pulse_.IsActive()) {
    // Begin would take the swollen scale of a running pulse as the new rest; the live tween keeps
    // the old one.
    pulse_.Restart();
  } else if (isActiveAndEnabled()) {
    Begin();
  }
}

bool PulseAnimation::IsPlaying() const { return pulse_.IsPlaying(); }
