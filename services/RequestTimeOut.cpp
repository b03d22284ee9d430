/*
 * StartTimer arms the countdown and subscribes two listeners, the caller's before the destroying
 * one; Update counts down and raises both.
 */
#include "services/RequestTimeOut.h"

#include "platform/runtime/World.h"

namespace KestrowMediation {

void RequestTimeOut::OnEnable() {
  if (kept_) return;
  kept_ = true;
  world().DontDestroyOnLoad(gameObject());
}

void RequestTimeOut::StartTimer(int _to, std::function<void()> finishedCallBack) {
  remainingTime_ = static_cast<float>(_to);
  counting_ = true;
  finished_.Subscribe(std::move(finishedCallBack));
  finished_.Subscribe([this] { world().Destroy(gameObject()); });
}

void RequestTimeOut::Update() {
  if (!counting_) return;
  remainingTime_ -= world().time().deltaTime;
  if (remainingTime_ > 0) return;
  // Cleared before Invoke, so a later frame cannot raise the event again.
  counting_ = false;
  finished_.Invoke();
}

}  // namespace KestrowMediation
