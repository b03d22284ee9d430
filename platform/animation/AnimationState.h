// The playback state of one clip of an Animation component: its unwrapped time (seconds played,
// beyond the length on later loops), its speed and its wrap mode. Freezing a movement and
// resuming it later is `state.SetSpeed(0)` ... `state.SetTime(saved); state.SetSpeed(1)`.
#pragma once

#include <memory>
#include <string>

#include "platform/animation/AnimationClip.h"

namespace platform {

class AnimationState {
 public:
  AnimationState(std::string name, std::shared_ptr<const AnimationClip> clip);

  const std::string& name() const { return name_; }
  int nameHash() const { return nameHash_; }
  const AnimationClip& clip() const { return *clip_; }
  float length() const { return clip_->length(); }

  float time() const { return static_cast<float>(time_); }
  void SetTime(float seconds) { time_ = seconds; }
  float normalizedTime() const;
  void SetNormalizedTime(float normalized) { time_ = static_cast<double>(normalized) * length(); }
  float speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }
  WrapMode wrapMode() const { return wrapMode_; }
  void SetWrapMode(WrapMode mode) { wrapMode_ = mode; }
  // Playing: the component advances and applies this state.
  bool enabled() const { return enabled_; }

 private:
  friend class Animation;

  std::string name_;
  int nameHash_;
  std::shared_ptr<const AnimationClip> clip_;
  double time_ = 0;
  float speed_ = 1;
  WrapMode wrapMode_;
  bool enabled_ = false;
  bool justStarted_ = false;  // events at the start time still fire
  unsigned playCount_ = 0;    // changes on every Play and Stop, to notice them inside handlers
};

}  // namespace platform
