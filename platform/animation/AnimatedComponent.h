// Base of the components the animation system evaluates once per frame, after tweens: the
// Animator (state machine over clips) and the Animation clip player. They join the system while
// enabled and active.
//
// Their clips' paths are resolved into the hierarchy below once and the binding kept: it is made
// again after Unbind() (other clips, another controller, an explicit rebind) and, when the
// component is enabled again, if objects were created, destroyed, renamed or moved in the world
// since (World::hierarchyRevision); then at the first evaluation, as a first bind is.
#pragma once

#include <cstdint>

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

  bool bound() const { return bound_; }
  // Whether the paths must be resolved before this evaluation; MarkBound() once they are.
  bool NeedsBind();
  void MarkBound();
  void Unbind() { bound_ = false; }

 private:
  std::uint64_t boundRevision_ = 0;
  bool bound_ = false;
  bool checkRevision_ = false;  // enabled again since the last evaluation
};

}  // namespace platform
