#include "core/ragdoll/StandUpBlend.h"

#include <algorithm>

#include "platform/object/Transform.h"
#include "platform/physics/Physics.h"

using platform::Quat;
using platform::Vec3;

void BlendBonePoses(std::span<platform::Transform* const> bones, std::span<const BoneTransform> from,
                    std::span<const BoneTransform> to, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  for (std::size_t i = 0; i < bones.size(); ++i) {
    bones[i]->SetLocalPosition(glm::mix(from[i].Position, to[i].Position, t));
    bones[i]->SetLocalRotation(platform::math::Nlerp(from[i].Rotation, to[i].Rotation, t));
  }
}

void AlignRootRotationToHips(platform::Transform& root, platform::Transform& hips, bool facingUp) {
  const Vec3 hipsPosition = hips.position();
  const Quat hipsRotation = hips.rotation();
  Vec3 direction = facingUp ? -hips.up() : hips.up();
  direction.y = 0;
  const float length = glm::length(direction);
  if (length > 1e-5f) {
    root.SetRotation(root.rotation() * platform::math::FromToRotation(root.forward(), direction / length));
  }
  hips.SetPositionAndRotation(hipsPosition, hipsRotation);
}

void AlignRootPositionToHips(platform::Transform& root, platform::Transform& hips, const Vec3& standingHips,
                             platform::Physics& physics, platform::LayerMask groundMask) {
  const Vec3 hipsPosition = hips.position();
  const Vec3 flatOffset{standingHips.x, 0, standingHips.z};
  root.SetPosition(hipsPosition - root.rotation() * flatOffset);
  platform::RaycastHit hit;
  if (physics.Raycast(root.position(), -platform::math::Up(), hit, platform::Physics::kInfinity, groundMask,
                      platform::QueryTriggerInteraction::Ignore)) {
    Vec3 grounded = root.position();
    grounded.y = hit.point.y;
    root.SetPosition(grounded);
  }
  hips.SetPosition(hipsPosition);
}
