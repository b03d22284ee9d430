#include "platform/animation/AnimatedComponent.h"

#include "platform/animation/Animations.h"
#include "platform/runtime/World.h"

namespace platform {

void AnimatedComponent::OnEnable() {
  if (auto* system = world().TryGet<Animations>()) system->Add(*this);
}

void AnimatedComponent::OnDisable() {
  if (auto* system = world().TryGet<Animations>()) system->Remove(*this);
}

}  // namespace platform
