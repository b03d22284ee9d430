// Definitions of the joint components.
#include "platform/physics/Joint.h"

#include "engine/physics/PhysicsWorld.h"
#include "platform/physics/CharacterJoint.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/World.h"

namespace platform {

Joint::~Joint() {
  if (physics_) physics_->Forget(*this);
}

void Joint::Awake() { physics_ = world().TryGet<engine::PhysicsWorld>(); }

void Joint::OnEnable() {
  if (!physics_) physics_ = world().TryGet<engine::PhysicsWorld>();
  if (physics_) physics_->Add(*this);
}

void Joint::OnDisable() {
  if (physics_) physics_->Remove(*this);
}

void Joint::SettingsChanged() {
  if (physics_) physics_->Rebuild(*this);
}

void Joint::SetConnectedBody(Rigidbody* body) {
  connectedBody_ = body;
  SettingsChanged();
}

void Joint::SetAnchor(const Vec3& anchor) {
  anchor_ = anchor;
  SettingsChanged();
}

void Joint::SetAxis(const Vec3& axis) {
  axis_ = axis;
  SettingsChanged();
}

void Joint::SetEnableCollision(bool enable) {
  enableCollision_ = enable;
  SettingsChanged();
}

void HingeJoint::SetUseLimits(bool use) {
  useLimits_ = use;
  SettingsChanged();
}

void HingeJoint::SetLimits(const JointLimits& limits) {
  limits_ = limits;
  SettingsChanged();
}

void CharacterJoint::SetSwingAxis(const Vec3& axis) {
  swingAxis_ = axis;
  SettingsChanged();
}

void CharacterJoint::SetTwistLimits(float low, float high) {
  lowTwist_ = low;
  highTwist_ = high;
  SettingsChanged();
}

void CharacterJoint::SetSwingLimits(float swing1, float swing2) {
  swing1_ = swing1;
  swing2_ = swing2;
  SettingsChanged();
}

}  // namespace platform
