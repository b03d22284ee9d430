// A weak handle on one running tween of the world's Tweens system. Setters return the handle so a
// tween is configured where it is started:
//   tweens.Move(transform, end, 0.3f).SetEase(Ease::InOutFlash).SetUpdate(true).OnComplete(f);
// Once the tween has completed or been killed (or its target is gone) the handle is inert: every
// call does nothing and IsActive() is false. A handle must not outlive its world.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/tween/Ease.h"

namespace platform {

class Tweens;

class Tween {
 public:
  Tween() = default;

  // Started and not yet completed or killed (paused and delayed tweens are active).
  bool IsActive() const;
  // Active and not paused.
  bool IsPlaying() const;

  // Seconds to wait before the first loop; the start value is read when the wait ends.
  Tween SetDelay(float seconds) const;
  Tween SetEase(Ease ease, float overshoot = kDefaultOvershoot, float period = 0.0f) const;
  // Number of passes (-1: forever). Every pass restarts from the start value.
  Tween SetLoops(int loops) const;
  // Real time runs at the wall-clock rate whatever the time scale; game time stops at scale 0.
  Tween SetUpdate(bool realTime) const;
  // Called after every change of the tweened value, including the last one.
  Tween OnUpdate(std::function<void()> callback) const;
  // Called once, when the last pass ends or Complete() is called.
  Tween OnComplete(std::function<void()> callback) const;

  // Stops the tween where it is; with `complete`, jumps to the end and completes first.
  void Kill(bool complete = false) const;
  // Jumps to the end of the last pass (of the current one when looping forever) and completes.
  void Complete() const;
  void Pause() const;
  void Play() const;
  // Back to the start value and the start of the delay, playing.
  void Restart() const;

 private:
  friend class Tweens;
  Tween(Tweens* system, std::uint32_t index, std::uint32_t generation)
      : system_(system), index_(index), generation_(generation) {}

  Tweens* system_ = nullptr;
  std::uint32_t index_ = 0;
  std::uint32_t generation_ = 0;
};

}  // namespace platform
