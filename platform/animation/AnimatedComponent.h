// Base of the components the animation system evaluates once per frame, after tweens: the
// Animator (state machine over clips) and the Animation clip player. They join the system while
// enabled and active.
#pragma once

#include "platform/object/Component.h"

namespace platform {

struct Time;

class AnimatedComponent : public Component {
 public:
  // Advances playback by this frame's time and applies the resulting pose.
  virtual void Evaluate(const Time& time) = 0;

 protected:
  // Derived classes that override these call them first.
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace platform
