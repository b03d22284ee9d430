/*
 * Registers the component with Animations while it is enabled and tracks whether its binding is
 * current. The first NeedsBind after each enable compares hierarchy revisions, so a component
 * rebinds if the hierarchy changed since MarkBound.
 */
#include "platform/animation/AnimatedComponent.h"

#include "platform/animation/Animations.h"
#include "platform/runtime/World.h"

namespace platform {

void AnimatedComponent::OnEnable() {
  if (auto* system = world().TryGet<Animations>()) system->Add(*this);
  checkRevision_ = true;
}

void AnimatedComponent::OnDisable() {
  if (auto* system = world().TryGet<Animations>()) system->Remove(*this);
}

bool AnimatedComponent::NeedsBind() {
  if (checkRevision_) {
    checkRevision_ = false;
    if (boundRevision_ != world().hierarchyRevision()) bound_ = false;
  }
  return !bound_;
}

void AnimatedComponent::MarkBound() {
  bound_ = true;
  boundRevision_ = world().hierarchyRevision();
}

}  // namespace platform
