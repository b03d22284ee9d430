// Definitions of the joint components.
#include "platform/physics/Joint.h"

#include "engine/physics/PhysicsWorld.h"
#include "platform/physics/CharacterJoint.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/World.h"

namespace platform {

// Forget runs here as well as Remove in OnDisable, so the simulation keeps no record pointing at a
// destroyed joint. In a world without a PhysicsWorld, physics_ stays null and nothing is called.
Joint::~Joint() {
  if (physics_) physics_->Forget(*this);
}

void Joint::Awake() { physics_ = world().TryGet<engine::PhysicsWorld>(); }

void Joint::OnEnable() {
  // Tries again when Awake found no simulation, since one may have been provided to the world
  // after that.
  if (!physics_) physics_ = world().TryGet<engine::PhysicsWorld>();
  if (physics_) physics_->Add(*this);
}

void Joint::OnDisable() {
  if (physics_) physics_->Remove(*this);
}

void Joint::SettingsChanged() {
  if (physics_) physics_->Rebuild(*this);
}

void Joint::SetConnectedBody(Rigidbody* body) { Adjust(connectedBody_, body); }

void Joint::SetAnchor(const Vec3& anchor) { Adjust(anchor_, anchor); }

void Joint::SetAxis(const Vec3& axis) { Adjust(axis_, axis); }

void Joint::SetEnableCollision(bool enable) { Adjust(enableCollision_, enable); }

void HingeJoint::SetUseLimits(bool use) { Adjust(useLimits_, use); }

void HingeJoint::SetLimits(const JointLimits& limits) { Adjust(limits_, limits); }

void CharacterJoint::SetSwingAxis(const Vec3& axis) { Adjust(swingAxis_, axis); }

// Stores both angles before the one SettingsChanged call, so the rebuild never sees a new low
// limit beside an old high one.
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
