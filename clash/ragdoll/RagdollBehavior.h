// A character model that falls as a ragdoll when hit and stands up again: knocked back by an
// impulse on the struck bone, it lies for 1.5 s, then its root is moved under the fallen hips, its
// bones are blended from the fallen pose into the first frame of the face-up or face-down stand-up
// clip (chosen by how the hips lie), and that clip plays. A lethal hit stays down. It also lets its
// owner switch the body colliders off and on (an archer is unhittable during its own turn).
// All its timers run on game time. One per model, on the model's root beside its Animator;
// add it once the bones, bodies and controller are in place: it gathers them and records the two
// stand-up poses as it wakes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/ragdoll/StandUpBlend.h"
#include "platform/core/Ref.h"
#include "platform/math/Math.h"
#include "platform/object/Component.h"
#include "platform/physics/LayerMask.h"

namespace platform {
class Animator;
class Rigidbody;
class Transform;
}  // namespace platform

class RagdollBehavior final : public platform::Component {
 public:
  enum class RagdollState { Idle = 0, Ragdoll = 1, StandingUp = 2, ResettingBones = 3 };

  using BoneTransform = ::BoneTransform;

  // The authored side: the stand-up states of the controller's base layer, their clips, and how
  // long the bones take to blend into the clip's first frame.
  struct StandUp {
    std::string faceUpStateName;
    std::string faceDownStateName;
    std::string faceUpClipName;
    std::string faceDownClipName;
    float timeToResetBones = 0.5f;
  };

  static constexpr float kTimeToWakeUp = 1.5f;

  explicit RagdollBehavior(StandUp standUp);

  float forceMagnitude = 30;
  // What the ray that finds the ground under the fallen hips sees.
  platform::LayerMask groundMask = platform::kDefaultRaycastLayers;

  void TriggerRagdoll(const platform::Vec3& force, platform::Rigidbody& hitBody, bool shouldGetUp);
  void EnableRagdoll();
  void DisableRagdoll();
  void SetRigidbodyColliders(bool status);

  const std::string& GetStandUpStateName() const;
  const std::vector<BoneTransform>& GetStandUpBoneTransforms() const;
  void PopulateBoneTransforms(std::vector<BoneTransform>& boneTransforms) const;
  void PopulateAnimationStartBoneTransforms(std::string_view clipName, std::vector<BoneTransform>& boneTransforms);
  void AlignRotationToHips();
  void AlignPositionToHips();

  RagdollState currentState() const { return _currentState; }
  bool isFacingUp() const { return _isFacingUp; }
  const std::vector<platform::Rigidbody*>& ragdollRigidbodies() const { return _ragdollRigidbodies; }
  platform::Transform* hipsBone() const { return _hipsBone; }
  const std::vector<platform::Transform*>& bones() const { return _bones; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  // Bodies = all in the model, animator = the model's own, hips = the topmost body's bone,
  // bones = every transform under the hips, the hips first.
  void GetRequiredReferences();
  void WakeUp();
  void BlendBones();

  StandUp _standUp;
  std::vector<platform::Rigidbody*> _ragdollRigidbodies;
  platform::Ref<platform::Animator> _animator;
  platform::Transform* _hipsBone = nullptr;
  std::vector<platform::Transform*> _bones;
  float _timeToWakeUp = 0;
  float _elapsedResetBonesTime = 0;
  bool _isFacingUp = false;
  RagdollState _currentState = RagdollState::Idle;
  std::vector<BoneTransform> _faceUpStandUpBoneTransforms;
  std::vector<BoneTransform> _faceDownStandUpBoneTransforms;
  std::vector<BoneTransform> _ragdollBoneTransforms;
};
