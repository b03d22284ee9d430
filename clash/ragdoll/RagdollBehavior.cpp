/*
 * Takes a model from Idle through Ragdoll, ResettingBones and StandingUp back to Idle.
 * TriggerRagdoll hands the bones to physics and starts the wake timer; Update then calls WakeUp,
 * blends the bones frame by frame and returns them to the animator. The pose lists sized in Awake
 * match _bones index by index, so the bone list has to stay as it was gathered there.
 */
#include "clash/ragdoll/RagdollBehavior.h"

#include <algorithm>
#include <utility>

#include "platform/animation/Animator.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/World.h"

using platform::Quat;
using platform::Transform;
using platform::Vec3;

RagdollBehavior::RagdollBehavior(StandUp standUp) : _standUp(std::move(standUp)) {}

void RagdollBehavior::Awake() {
  GetRequiredReferences();
  _faceUpStandUpBoneTransforms.resize(_bones.size());
  _faceDownStandUpBoneTransforms.resize(_bones.size());
  _ragdollBoneTransforms.resize(_bones.size());
  // Sampling the clips moves the bones; the pose they were built in comes back afterwards.
  PopulateBoneTransforms(_ragdollBoneTransforms);
  PopulateAnimationStartBoneTransforms(_standUp.faceUpClipName, _faceUpStandUpBoneTransforms);
  PopulateAnimationStartBoneTransforms(_standUp.faceDownClipName, _faceDownStandUpBoneTransforms);
  for (std::size_t i = 0; i < _bones.size(); ++i) {
    _bones[i]->SetLocalPosition(_ragdollBoneTransforms[i].Position);
    _bones[i]->SetLocalRotation(_ragdollBoneTransforms[i].Rotation);
  }
  DisableRagdoll();
}

void RagdollBehavior::GetRequiredReferences() {
  _ragdollRigidbodies = gameObject().GetComponentsInChildren<platform::Rigidbody>(true);
  _animator = gameObject().GetComponent<platform::Animator>();
  // Without a rigid body in the model the hips are null and the bone list is empty.
  _hipsBone = _ragdollRigidbodies.empty() ? nullptr : &_ragdollRigidbodies.front()->transform();
  _bones = _hipsBone ? CollectBones(*_hipsBone) : std::vector<Transform*>{};
}

void RagdollBehavior::EnableRagdoll() { SetRagdollActive(_ragdollRigidbodies, _animator.get(), true); }

void RagdollBehavior::DisableRagdoll() { SetRagdollActive(_ragdollRigidbodies, _animator.get(), false); }

void RagdollBehavior::SetRigidbodyColliders(bool status) {
  for (platform::Rigidbody* body : _ragdollRigidbodies) {
    if (platform::Collider* collider = body->GetComponent<platform::Collider>()) collider->SetEnabled(status);
  }
}

void RagdollBehavior::TriggerRagdoll(const Vec3& /*force*/, platform::Rigidbody& hitBody, bool shouldGetUp) {
  EnableRagdoll();
  // The bodies must already be under physics, since a kinematic body ignores forces. Multiplying
  // by the mass cancels it out: an impulse of 30 * mass changes the struck bone's speed by 30
  // whether it is light or heavy. The push goes against that bone's own forward axis.
  hitBody.AddForce(-hitBody.transform().forward() * forceMagnitude * hitBody.mass(), platform::ForceMode::Impulse);
  // A hit that should not get up leaves the state and the timer untouched, so from Idle nothing in
  // Update raises the body again.
  if (!shouldGetUp) return;
  _currentState = RagdollState::Ragdoll;
  _timeToWakeUp = kTimeToWakeUp;
}

const std::string& RagdollBehavior::GetStandUpStateName() const {
  return _isFacingUp ? _standUp.faceUpStateName : _standUp.faceDownStateName;
}

const std::vector<RagdollBehavior::BoneTransform>& RagdollBehavior::GetStandUpBoneTransforms() const {
  return _isFacingUp ? _faceUpStandUpBoneTransforms : _faceDownStandUpBoneTransforms;
}

void RagdollBehavior::PopulateBoneTransforms(std::vector<BoneTransform>& boneTransforms) const {
  RecordBonePoses(_bones, boneTransforms);
}

void RagdollBehavior::PopulateAnimationStartBoneTransforms(std::string_view clipName,
                                                           std::vector<BoneTransform>& boneTransforms) {
  if (const platform::Animator* animator = _animator.get())
    RecordClipStartPoses(gameObject(), *animator, clipName, _bones, boneTransforms);
}

void RagdollBehavior::AlignRotationToHips() { AlignRootRotationToHips(transform(), *_hipsBone, _isFacingUp); }

void RagdollBehavior::AlignPositionToHips() {
  // The front entry is the hips' pose in the chosen clip, as the bone list starts with the hips.
  // _isFacingUp must be settled before this call, because it picks the clip.
  AlignRootPositionToHips(transform(), *_hipsBone, GetStandUpBoneTransforms().front().Position,
                          world().Get<platform::Physics>(), groundMask);
}

void RagdollBehavior::Update() {
  const float deltaTime = world().time().deltaTime;
  switch (_currentState) {
    case RagdollState::Ragdoll:
      _timeToWakeUp -= deltaTime;
      if (_timeToWakeUp <= 0) WakeUp();
      break;
    case RagdollState::ResettingBones:
      _elapsedResetBonesTime += deltaTime;
      BlendBones();
      break;
    case RagdollState::StandingUp:
      // BlendBones started this state; once the animator's base layer reports another one, the
      // stand-up is over.
      if (!_animator->GetCurrentAnimatorStateInfo(0).IsName(GetStandUpStateName())) {
        _currentState = RagdollState::Idle;
      }
      break;
    case RagdollState::Idle: break;
  }
}

void RagdollBehavior::WakeUp() {
  // Hips whose forward axis points above the horizon mean the model lies on its back.
  _isFacingUp = _hipsBone->forward().y > 0;
  // The bones are posed by hand from here on: held bodies neither sag between frames nor fight
  // the root moving under them.
  for (platform::Rigidbody* body : _ragdollRigidbodies) body->SetIsKinematic(true);
  AlignRotationToHips();
  AlignPositionToHips();
  // Recorded after the root has moved: the poses are local, so values read earlier would make the
  // blend start with a jump.
  PopulateBoneTransforms(_ragdollBoneTransforms);
  _currentState = RagdollState::ResettingBones;
  _elapsedResetBonesTime = 0;
}

void RagdollBehavior::BlendBones() {
  // With the default 0.5 s, 0.2 s elapsed gives t = 0.4. The clamp makes a long last frame end
  // exactly on the clip's pose.
  const float t = std::clamp(_elapsedResetBonesTime / _standUp.timeToResetBones, 0.0f, 1.0f);
  BlendBonePoses(_bones, _ragdollBoneTransforms, GetStandUpBoneTransforms(), t);
  if (t < 1) return;
  _currentState = RagdollState::StandingUp;
  DisableRagdoll();
  // Started at time 0 because the bones now hold the clip's first frame, so the change from blend
  // to animation does not show.
  _animator->Play(GetStandUpStateName(), 0, 0);
}
