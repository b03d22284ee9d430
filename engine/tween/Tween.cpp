/*
 * Lets game code steer a running tween through a small handle. Each operation looks its slot up
 * again through the system, so it does nothing once the tween has ended. Setters write straight
 * into the slot, where the next Advance reads them, and return the handle for chaining; ending and
 * restarting go through the system, which keeps the slot bookkeeping.
 */
#include "platform/tween/Tween.h"

#include "engine/tween/TweenSlot.h"
#include "platform/tween/Tweens.h"

namespace platform {

// The handle's operations live with the system's slots; a stale handle finds no slot.

bool Tween::IsActive() const {
  const auto* slot = system_ ? system_->Find(*this) : nullptr;
  return slot && system_->Usable(*slot);
}

bool Tween::IsPlaying() const {
  const auto* slot = system_ ? system_->Find(*this) : nullptr;
  return slot && !slot->paused && system_->Usable(*slot);
}

// Also resets the countdown, so a call on a tween already under way holds it for the whole delay,
// after which it goes on from its current elapsed time.
Tween Tween::SetDelay(float seconds) const {
  if (auto* slot = system_ ? system_->Find(*this) : nullptr) {
    slot->delay = seconds;
    slot->delayLeft = seconds;
  }
  return *this;
}

Tween Tween::SetEase(Ease ease, float overshoot, float period) const {
  if (auto* slot = system_ ? system_->Find(*this) : nullptr) {
    slot->ease = ease;
    slot->overshoot = overshoot;
    slot->period = period;
  }
  return *this;
}

// Any negative count is stored as -1, which runs endlessly. Zero behaves like 1, since Advance
// starts another pass only while loopsDone + 1 is below loops.
Tween Tween::SetLoops(int loops) const {
  if (auto* slot = system_ ? system_->Find(*this) : nullptr) slot->loops = loops < 0 ? -1 : loops;
  return *this;
}

Tween Tween::SetUpdate(bool realTime) const {
  if (auto* slot = system_ ? system_->Find(*this) : nullptr) slot->realTime = realTime;
  return *this;
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
  if (auto* slot = system_ ? system_->Find(*this) : nullptr) slot->onUpdate = std::move(callback);
  return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
  if (auto* slot = system_ ? system_->Find(*this) : nullptr) slot->onComplete = std::move(callback);
  return *this;
}

void Tween::Kill(bool complete) const {
  if (auto* slot = system_ ? system_->Find(*this) : nullptr) system_->KillSlot(*slot, complete);
}

void Tween::Complete() const {
  if (auto* slot = system_ ? system_->Find(*this) : nullptr) system_->CompleteSlot(*slot);
}

void Tween::Pause() const {
  if (auto* slot = system_ ? system_->Find(*this) : nullptr) slot->paused = true;
}

void Tween::Play() const {
  if (auto* slot = system_ ? system_->Find(*this) : nullptr) slot->paused = false;
}

// Works only while the tween is alive: a finished or killed one has given up its slot and must be
// started anew.
void Tween::Restart() const {
  if (auto* slot = system_ ? system_->Find(*this) : nullptr) system_->RestartSlot(*slot);
}

}  // namespace platform
