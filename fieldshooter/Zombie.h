// The get-up demo's walking humanoid: knocked over, it falls as a physics ragdoll, lies for two
// seconds, then its bones blend from the fallen pose into the first frame of the face-up or
// face-down stand-up (whichever way the hips lie) and the animation takes over until it walks
// again. A knock while it blends or stands up throws it down once more. Its set-up samples the
// stand-up clips as it wakes: add it to an inactive object and fill in the names first.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/ragdoll/StandUpBlend.h"
#include "fieldshooter/ZombieState.h"
#include "platform/core/Ref.h"
#include "platform/math/Math.h"
#include "platform/object/Component.h"
#include "platform/physics/LayerMask.h"

namespace platform {
class Animator;
class Rigidbody;
}  // namespace platform

class Zombie final : public platform::Component {
 public:
  static constexpr float kTimeToWakeUp = 2;

  std::string _faceUpStandUpStateName;
  std::string _faceDownStandUpStateName;
  std::string _faceUpStandUpClipName;
  std::string _faceDownStandUpClipName;
  float _timeToResetBones = 0.5f;
  // The ground the fallen body is put back on, not the body itself.
  platform::LayerMask groundMask = platform::kDefaultRaycastLayers;

  // Knocks the body over with `force` as an impulse at `point` on `body`, or on the body nearest
  // the point.
  void TriggerRagdoll(const platform::Vec3& force, const platform::Vec3& point, platform::Rigidbody* body = nullptr);

  ZombieState currentState() const { return _currentState; }
  bool isFacingUp() const { return _isFacingUp; }
  float timeToWakeUp() const { return _timeToWakeUp; }
  platform::Transform* hipsBone() const { return _hipsBone; }
  const std::vector<platform::Rigidbody*>& ragdollRigidbodies() const { return _ragdollRigidbodies; }
  const std::string& standUpStateName() const;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void EnableRagdoll();
  void DisableRagdoll();
  void RecordPose(std::vector<BoneTransform>& pose) const;
  void RecordClipStart(const std::string& clipName, std::vector<BoneTransform>& pose);
  const std::vector<BoneTransform>& StandUpPose() const;
  void AlignRotationToHips();
  void AlignPositionToHips();
  void WakeUp();
  void BlendBones();

  std::vector<platform::Rigidbody*> _ragdollRigidbodies;
  platform::Ref<platform::Animator> _animator;
  platform::Transform* _hipsBone = nullptr;
  std::vector<platform::Transform*> _bones;
  std::vector<BoneTransform> _faceUpStandUpBoneTransforms;
  std::vector<BoneTransform> _faceDownStandUpBoneTransforms;
  std::vector<BoneTransform> _ragdollBoneTransforms;
  ZombieState _currentState = ZombieState::Walking;
  float _timeToWakeUp = 0;
  float _elapsedResetBonesTime = 0;
  bool _isFacingUp = false;
};
