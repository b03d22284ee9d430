/*
 * Turns a joint's anchor, axes and limits into a Bullet constraint in two stages.
 * CaptureJointFrames records the joint's pose relative to each body's transform, and
 * MakeConstraint shifts those frames to the centres of mass and builds the constraint. The capture
 * has to come first, because MakeConstraint only reads the stored frames, which lets it run again
 * for a rebuilt body.
 */
#include "engine/physics/JointSetup.h"

#include <BulletDynamics/ConstraintSolver/btConeTwistConstraint.h>
#include <BulletDynamics/ConstraintSolver/btHingeConstraint.h>
#include <algorithm>
#include <cmath>

#include "engine/physics/BodySetup.h"
#include "platform/physics/CharacterJoint.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/Rigidbody.h"

namespace engine {
namespace {

using platform::Vec3;

// Expects a unit vector. Crossing with X fails when v lies along X, so from |x| = 0.9 up it
// crosses with Y instead: (0, 0, 1) gives (0, 1, 0).
Vec3 AnyPerpendicular(const Vec3& v) {
  const Vec3 other = std::abs(v.x) < 0.9f ? Vec3(1, 0, 0) : Vec3(0, 1, 0);
  return glm::normalize(glm::cross(v, other));
}

Vec3 NormalOr(const Vec3& v, const Vec3& fallback) { return glm::length2(v) > 1e-12f ? glm::normalize(v) : fallback; }

// Basis columns of the joint frame in the joint object's local space.
btMatrix3x3 FromColumns(const Vec3& x, const Vec3& y, const Vec3& z) {
  // btMatrix3x3 takes its elements row by row, so each row gathers one component of the three
  // columns.
  return btMatrix3x3(x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z);
}

btMatrix3x3 LocalBasis(const platform::Joint& joint) {
  const Vec3 axis = NormalOr(joint.axis(), Vec3(1, 0, 0));
  if (const auto* character = dynamic_cast<const platform::CharacterJoint*>(&joint)) {
    // Removes the part of the swing axis along the twist axis: with axis (1, 0, 0), a swing axis
    // of (1, 1, 0) becomes (0, 1, 0). Parallel axes leave zero, hence the fallback.
    Vec3 swing = character->swingAxis() - axis * glm::dot(character->swingAxis(), axis);
    swing = glm::length2(swing) > 1e-12f ? glm::normalize(swing) : AnyPerpendicular(axis);
    return FromColumns(axis, swing, glm::cross(axis, swing));
  }
  const Vec3 x = AnyPerpendicular(axis);
  return FromColumns(x, glm::cross(axis, x), axis);
}

float Radians(float degrees) { return degrees * 3.14159265358979f / 180.0f; }

btRigidBody& BodyB(const JointProxy& proxy) { return proxy.b ? *proxy.b->body : btTypedConstraint::getFixedBody(); }

// A Bullet body's origin is its centre of mass, while frameB is relative to the rigid body's
// transform, so the offset is subtracted. A world frame needs no shift.
btTransform FrameB(const JointProxy& proxy) {
  return proxy.b ? Translation(-proxy.b->centerOfMass) * proxy.frameB : proxy.frameB;
}

}  // namespace

void CaptureJointFrames(JointProxy& proxy) {
  if (proxy.framesKnown) return;
  const platform::Joint& joint = *proxy.joint;
  const platform::Transform& t = joint.transform();
  btTransform world = ToBullet(t.TransformPoint(joint.anchor()), t.rotation());
  world.setBasis(world.getBasis() * LocalBasis(joint));
  proxy.frameA = TransformPose(*proxy.a->rigidbody).inverse() * world;
  proxy.frameB = proxy.b ? TransformPose(*proxy.b->rigidbody).inverse() * world : world;
  proxy.framesKnown = true;
}

// The constraint keeps references to the Bullet bodies, so it must be destroyed before them. A
// joint of another type gives null.
std::unique_ptr<btTypedConstraint> MakeConstraint(const JointProxy& proxy) {
  const btTransform frameA = Translation(-proxy.a->centerOfMass) * proxy.frameA;
  const btTransform frameB = FrameB(proxy);
  if (const auto* hinge = dynamic_cast<const platform::HingeJoint*>(proxy.joint)) {
    auto constraint = std::make_unique<btHingeConstraint>(*proxy.a->body, BodyB(proxy), frameA, frameB);
    if (hinge->useLimits()) constraint->setLimit(Radians(hinge->limits().min), Radians(hinge->limits().max));
    return constraint;
  }
  if (const auto* character = dynamic_cast<const platform::CharacterJoint*>(proxy.joint)) {
    auto constraint = std::make_unique<btConeTwistConstraint>(*proxy.a->body, BodyB(proxy), frameA, frameB);
    // Bullet takes one twist span for both directions, so limits of -20 and 70 allow 70 degrees
    // each way.
    const float twist = std::max(std::abs(character->lowTwistLimit()), std::abs(character->highTwistLimit()));
    // Bullet's first swing turns about the frame's Z axis, its second about Y (the swing axis).
    constraint->setLimit(Radians(character->swing2Limit()), Radians(character->swing1Limit()), Radians(twist));
    return constraint;
  }
  return nullptr;
}

}  // namespace engine
