// What a ragdoll that gets up again does between lying still and playing its stand-up clip,
// shared by the clash archers and the get-up demo: the bones' recorded local poses, the blend
// from the fallen pose into the clip's first frame, and the root turned and moved under the
// fallen hips so that the clip starts where the body lies.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "platform/math/Math.h"
#include "platform/physics/LayerMask.h"

namespace platform {
class Animator;
class GameObject;
class Physics;
class Rigidbody;
class Transform;
}  // namespace platform

// One bone's local pose.
struct BoneTransform {
  platform::Vec3 Position{0, 0, 0};
  platform::Quat Rotation{1, 0, 0, 0};
};

// The hips and every bone under them, depth first: the order the poses are recorded in.
std::vector<platform::Transform*> CollectBones(platform::Transform& hips);

// Each bone's local pose now.
void RecordBonePoses(std::span<platform::Transform* const> bones, std::span<BoneTransform> poses);

// Each bone's local pose in the first frame of the animator's clip `clipName`, sampled onto
// `root`, whose world pose is kept. Nothing happens when the animator has no such clip.
void RecordClipStartPoses(platform::GameObject& root, const platform::Animator& animator, std::string_view clipName,
                          std::span<platform::Transform* const> bones, std::span<BoneTransform> poses);

// On: physics moves the bodies and the animator stops; off: the animator moves them again.
void SetRagdollActive(std::span<platform::Rigidbody* const> bodies, platform::Animator* animator, bool active);

// Every bone's local pose between its pose in `from` and in `to`; t is clamped to [0, 1].
void BlendBonePoses(std::span<platform::Transform* const> bones, std::span<const BoneTransform> from,
                    std::span<const BoneTransform> to, float t);

// Turns `root` so that its forward follows the fallen hips (their up, reversed when the body lies
// face up, flattened), keeping the hips where they lie. A body standing on its head keeps its turn.
void AlignRootRotationToHips(platform::Transform& root, platform::Transform& hips, bool facingUp);

// Moves `root` under the hips, back by the standing pose's hips offset (`standingHips`, local),
// and down onto the ground below when a ray finds some; the hips stay where they lie.
void AlignRootPositionToHips(platform::Transform& root, platform::Transform& hips, const platform::Vec3& standingHips,
                             platform::Physics& physics, platform::LayerMask groundMask);
