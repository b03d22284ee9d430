/*
 * Helpers that carry a body from a ragdoll pose into an animated one. Poses are plain arrays
 * matched to the bone list by index, so the list from CollectBones has to stay the same between
 * recording and blending. The root is aligned in two steps, rotation first, because the position
 * step turns the standing offset by the root's rotation.
 */
#include "core/ragdoll/StandUpBlend.h"

#include <algorithm>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

using platform::Quat;
using platform::Vec3;

namespace {

void CollectInto(platform::Transform& bone, std::vector<platform::Transform*>& out) {
  out.push_back(&bone);
  for (int i = 0; i < bone.childCount(); ++i) CollectInto(bone.GetChild(i), out);
}

}  // namespace

std::vector<platform::Transform*> CollectBones(platform::Transform& hips) {
  std::vector<platform::Transform*> bones;
  CollectInto(hips, bones);
  return bones;
}

void RecordBonePoses(std::span<platform::Transform* const> bones, std::span<BoneTransform> poses) {
  for (std::size_t i = 0; i < bones.size() && i < poses.size(); ++i)
    poses[i] = {bones[i]->localPosition(), bones[i]->localRotation()};
}

// Sampling overwrites the bones and can move the root; only the root is put back. A caller that
// needs the fallen pose has to record it before this call. Without a controller or a matching
// clip, `poses` keeps its old contents.
void RecordClipStartPoses(platform::GameObject& root, const platform::Animator& animator, std::string_view clipName,
                          std::span<platform::Transform* const> bones, std::span<BoneTransform> poses) {
  if (!animator.controller()) return;
  const auto& clips = animator.controller()->animationClips();
  const auto clip = std::find_if(clips.begin(), clips.end(), [&](const auto& c) { return c->name() == clipName; });
  if (clip == clips.end()) return;
  platform::Transform& at = root.transform();
  const Vec3 position = at.position();
  const Quat rotation = at.rotation();
  (*clip)->SampleAnimation(root, 0);
  RecordBonePoses(bones, poses);
  at.SetPositionAndRotation(position, rotation);
}

void SetRagdollActive(std::span<platform::Rigidbody* const> bodies, platform::Animator* animator, bool active) {
  for (platform::Rigidbody* body : bodies) body->SetIsKinematic(!active);
  if (animator) animator->SetEnabled(!active);
}

void BlendBonePoses(std::span<platform::Transform* const> bones, std::span<const BoneTransform> from,
                    std::span<const BoneTransform> to, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  // Unlike RecordBonePoses, this loop is bounded by `bones` alone, so `from` and `to` need at
  // least as many entries.
  for (std::size_t i = 0; i < bones.size(); ++i) {
    bones[i]->SetLocalPosition(glm::mix(from[i].Position, to[i].Position, t));
    bones[i]->SetLocalRotation(platform::math::Nlerp(from[i].Rotation, to[i].Rotation, t));
  }
}

void AlignRootRotationToHips(platform::Transform& root, platform::Transform& hips, bool facingUp) {
  const Vec3 hipsPosition = hips.position();
  const Quat hipsRotation = hips.rotation();
  // With hips up at (0, 0.6, 0.8) and the body face up, this gives (0, -0.6, -0.8), flattened to
  // (0, 0, -0.8) and scaled to (0, 0, -1).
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
  // Height is left out so that the ray below starts at hip level. With standingHips (0.1, 0.9, 0),
  // hips at (5, 0.3, 2) and an unturned root, the root goes to (4.9, 0.3, 2), then to (4.9, 0, 2)
  // if the ground is at 0.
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
