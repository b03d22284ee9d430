/*
 * Drives the figure through a cycle of states that Update advances: Ragdoll counts down,
 * ResettingBones blends, StandingUp waits for the animator, and Walking rests until the next
 * knock. TriggerRagdoll enters the cycle from any state. Awake must have run first, because it
 * gathers the bodies and bones and records the two stand-up poses that the blend aims for.
 */
#include "fieldshooter/Zombie.h"

#include <algorithm>
#include <limits>

#include "platform/animation/Animator.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/World.h"

using platform::Quat;
using platform::Transform;
using platform::Vec3;

void Zombie::Awake() {
  _ragdollRigidbodies = gameObject().GetComponentsInChildren<platform::Rigidbody>(true);
  _animator = gameObject().GetComponent<platform::Animator>();
  // The first body found is taken as the hips, so the hips must come before the other bodies in
  // the child order.
  _hipsBone = _ragdollRigidbodies.empty() ? nullptr : &_ragdollRigidbodies.front()->transform();
  if (_hipsBone) _bones = CollectBones(*_hipsBone);
  // The pose lists match _bones index for index, so they get their size before anything is
  // recorded into them.
  _faceUpStandUpBoneTransforms.resize(_bones.size());
  _faceDownStandUpBoneTransforms.resize(_bones.size());
  _ragdollBoneTransforms.resize(_bones.size());
  RecordClipStart(_faceUpStandUpClipName, _faceUpStandUpBoneTransforms);
  RecordClipStart(_faceDownStandUpClipName, _faceDownStandUpBoneTransforms);
  DisableRagdoll();
}

void Zombie::RecordPose(std::vector<BoneTransform>& pose) const { RecordBonePoses(_bones, pose); }

void Zombie::RecordClipStart(const std::string& clipName, std::vector<BoneTransform>& pose) {
  if (const platform::Animator* animator = _animator.get())
    RecordClipStartPoses(gameObject(), *animator, clipName, _bones, pose);
}

void Zombie::EnableRagdoll() { SetRagdollActive(_ragdollRigidbodies, _animator.get(), true); }

void Zombie::DisableRagdoll() { SetRagdollActive(_ragdollRigidbodies, _animator.get(), false); }

void Zombie::TriggerRagdoll(const Vec3& force, const Vec3& point, platform::Rigidbody* body) {
  EnableRagdoll();
  if (!body) {
    // Starting from infinity, the first body always counts as nearer. With no bodies nothing is
    // pushed, but the state still changes.
    float nearest = std::numeric_limits<float>::infinity();
    for (platform::Rigidbody* candidate : _ragdollRigidbodies) {
      const float distance = glm::length(candidate->position() - point);
      if (distance < nearest) {
        nearest = distance;
        body = candidate;
      }
    }
  }
  if (body) body->AddForceAtPosition(force, point, platform::ForceMode::Impulse);
  _currentState = ZombieState::Ragdoll;
  // Each knock restarts the full wait: one that comes 1.5 seconds into lying down means 2 more
  // seconds on the ground.
  _timeToWakeUp = kTimeToWakeUp;
}

const std::string& Zombie::standUpStateName() const {
  return _isFacingUp ? _faceUpStandUpStateName : _faceDownStandUpStateName;
}

const std::vector<BoneTransform>& Zombie::StandUpPose() const {
  return _isFacingUp ? _faceUpStandUpBoneTransforms : _faceDownStandUpBoneTransforms;
}

void Zombie::Update() {
  const float deltaTime = world().time().deltaTime;
  switch (_currentState) {
    case ZombieState::Ragdoll:
      _timeToWakeUp -= deltaTime;
      if (_timeToWakeUp <= 0) WakeUp();
      break;
    case ZombieState::ResettingBones:
      _elapsedResetBonesTime += deltaTime;
      BlendBones();
      break;
    case ZombieState::StandingUp:
      // Walking resumes once the animator has left the stand-up state, so the controller needs a
      // transition out of it.
      if (!_animator->GetCurrentAnimatorStateInfo(0).IsName(standUpStateName())) _currentState = ZombieState::Walking;
      break;
    case ZombieState::Walking: break;
  }
}

void Zombie::WakeUp() {
  if (!_hipsBone) return;
  // Decided before the alignments, because StandUpPose and the state name both choose by this
  // flag. It then holds until the next wake-up.
  _isFacingUp = _hipsBone->forward().y > 0;
  // From here the bones are posed by hand: held bodies neither sag between frames nor fight the
  // root moving under them.
  for (platform::Rigidbody* body : _ragdollRigidbodies) body->SetIsKinematic(true);
  AlignRotationToHips();
  AlignPositionToHips();
  // Recorded only after the root has been turned and moved, so that the blend starts from the
  // bones as they lie under the new root.
  RecordPose(_ragdollBoneTransforms);
  _currentState = ZombieState::ResettingBones;
  _elapsedResetBonesTime = 0;
}

void Zombie::AlignRotationToHips() { AlignRootRotationToHips(transform(), *_hipsBone, _isFacingUp); }

void Zombie::AlignPositionToHips() {
  AlignRootPositionToHips(transform(), *_hipsBone, StandUpPose().front().Position, world().Get<platform::Physics>(),
                          groundMask);
}

void Zombie::BlendBones() {
  // With 0.5 seconds to blend, 0.25 elapsed gives t = 0.5. The clamp makes the last call land
  // exactly on the stand-up pose.
  const float t = std::clamp(_elapsedResetBonesTime / _timeToResetBones, 0.0f, 1.0f);
  BlendBonePoses(_bones, _ragdollBoneTransforms, StandUpPose(), t);
  if (t < 1) return;
  _currentState = ZombieState::StandingUp;
  DisableRagdoll();
  // Played from time 0, the frame the bones have just been blended to, so the animation takes over
  // without a jump.
  _animator->Play(standUpStateName(), 0, 0);
}
