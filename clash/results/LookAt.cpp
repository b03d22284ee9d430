#include "clash/results/LookAt.h"

#include <algorithm>

#include "platform/runtime/World.h"

void LookAt::Update() {
  const platform::GameObject* aim = target.get();
  if (!aim) return;
  platform::Transform& own = transform();
  const platform::Vec3 from = own.position();
  const platform::Vec3 to = aim->transform().position();
  const platform::Vec3 direction{to.x - from.x, 0, to.z - from.z};
  // Straight above or below gives no bearing: the object keeps the one it has.
  if (glm::length(direction) <= kMinDistance) return;
  const platform::Quat facing = platform::math::LookRotation(glm::normalize(direction));
  const float blend = std::min(1.0f, world().time().deltaTime * smoothingValue);
  own.SetRotation(platform::math::Slerp(own.rotation(), facing, blend));
}
