/*
 * Carries the state of a Rigidbody and its solid colliders over to a Bullet body. RebuildShape
 * places the solids around their common centre of mass, picks the collision shape and moves the
 * body to match. ApplySettings then sets mass, inertia, gravity, damping and freezing. It reads
 * the poses that RebuildShape leaves in the proxy, so after a change of shape RebuildShape has to
 * run first.
 */
#include "engine/physics/BodySetup.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace engine {
namespace {

using platform::Rigidbody;
using platform::RigidbodyConstraints;

constexpr float kFriction = 0.6f;
constexpr float kSleepingSpeed = 0.1f;
// A body without solid shape still needs an inertia: that of a 0.5 m ball.
constexpr float kShapelessInertiaPerKg = 0.1f;

btTransform ColliderPose(const platform::Collider& collider) {
  const platform::Transform& t = collider.transform();
  return ToBullet(t.TransformPoint(collider.geometry().center), t.rotation());
}

// q and -q are the same rotation, so w near -1 counts too. The tolerance lets through turns of up
// to about 0.16 degrees.
bool IsIdentity(const btQuaternion& q) { return std::abs(std::abs(q.w()) - 1) < 1e-6f; }

// Works in two passes, because the centre of mass is known only after all solids are summed.
// Volumes 1 at x = 0 and 3 at x = 4 give a centre at 12 / 4 = 3, and the solids end up at -3 and
// 1. centerInBody is stored before the shift and stays relative to the transform.
void LayOutSolids(RigidbodyProxy& proxy, const btTransform& transformPose) {
  const btTransform toBody = transformPose.inverse();
  float totalVolume = 0;
  btVector3 weighted(0, 0, 0);
  for (ColliderProxy* solid : proxy.solids) {
    solid->local = toBody * ColliderPose(*solid->collider);
    solid->centerInBody = ToVec3(solid->local.getOrigin());
    totalVolume += solid->volume;
    weighted += solid->local.getOrigin() * solid->volume;
  }
  // Without any volume the centre falls back to the transform's origin, which avoids a division by
  // zero.
  proxy.centerOfMass = totalVolume > 0 ? weighted / totalVolume : btVector3(0, 0, 0);
  for (ColliderProxy* solid : proxy.solids) {
    solid->local = Translation(-proxy.centerOfMass) * solid->local;
  }
}

btCollisionShape* CombinedShape(RigidbodyProxy& proxy) {
  proxy.compound.reset();
  if (proxy.solids.empty()) return &proxy.empty;
  // A lone solid with volume already sits at the centre of mass, so if it is not turned either,
  // its shape can serve without a compound. A turned one needs the compound to hold its rotation.
  if (proxy.solids.size() == 1 && IsIdentity(proxy.solids[0]->local.getRotation())) {
    proxy.solids[0]->local = btTransform::getIdentity();
    return proxy.solids[0]->shape.get();
  }
  // Few children: a linear scan beats (and, unlike, never allocates) a child tree.
  proxy.compound = std::make_unique<btCompoundShape>(false, static_cast<int>(proxy.solids.size()));
  for (ColliderProxy* solid : proxy.solids) proxy.compound->addChildShape(solid->local, solid->shape.get());
  return proxy.compound.get();
}

// Sum of the solids' tensors about the centre of mass (parallel axes), diagonal in the body frame.
btVector3 ComputeInertia(const RigidbodyProxy& proxy, float mass) {
  // A 2 kg body gets 0.2 on each axis.
  if (proxy.solids.empty()) return btVector3(1, 1, 1) * (kShapelessInertiaPerKg * mass);
  float totalVolume = 0;
  for (const ColliderProxy* solid : proxy.solids) totalVolume += solid->volume;
  glm::mat3 tensor(0.0f);
  for (const ColliderProxy* solid : proxy.solids) {
    // Mass is shared out by volume, or equally when no solid has any.
    const float share = totalVolume > 0 ? solid->volume / totalVolume : 1.0f / proxy.solids.size();
    const float m = mass * share;
    btVector3 own;
    solid->shape->calculateLocalInertia(m, own);
    const glm::mat3 r = glm::mat3_cast(ToQuat(solid->local.getRotation()));
    const glm::vec3 d = ToVec3(solid->local.getOrigin());
    // Parallel axis term: m = 2 at d = (3, 0, 0) adds 0 about x and 18 about y and z.
    const glm::mat3 parallel = m * (glm::dot(d, d) * glm::mat3(1.0f) - glm::outerProduct(d, d));
    tensor += r * glm::mat3(glm::vec3(own.x(), 0, 0), glm::vec3(0, own.y(), 0), glm::vec3(0, 0, own.z())) *
                  glm::transpose(r) +
              parallel;
  }
  // Bullet takes the inertia as a diagonal, so the products of inertia are dropped here.
  return {tensor[0][0], tensor[1][1], tensor[2][2]};
}

// Drag removes drag * dt of the velocity per step; Bullet keeps (1 - damping)^dt of it.
float Damping(float drag, float step) {
  // Guards the division by step below.
  if (step <= 0) return 0;
  const float kept = std::clamp(1.0f - drag * step, 0.0f, 1.0f);
  // Drag 1 at step 0.02 keeps 0.98 per step; 0.98^50 is about 0.364, so the damping is about
  // 0.636. Drag * step of 1 or more gives damping 1, a full stop.
  return std::clamp(1.0f - std::pow(kept, 1.0f / step), 0.0f, 1.0f);
}

// A factor of 0 freezes its axis, 1 leaves it free.
btVector3 Factors(RigidbodyConstraints constraints, RigidbodyConstraints x, RigidbodyConstraints y,
                  RigidbodyConstraints z) {
  return {platform::HasFlag(constraints, x) ? 0.0f : 1.0f, platform::HasFlag(constraints, y) ? 0.0f : 1.0f,
          platform::HasFlag(constraints, z) ? 0.0f : 1.0f};
}

void ApplyKinematicState(btRigidBody& body, const Rigidbody& rb, const btVector3& inertia) {
  const int flags =
      body.getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
  if (rb.isKinematic()) {
    // Mass 0 would mark the body static; kinematic bodies stay among the moving ones.
    body.setMassProps(0, btVector3(0, 0, 0));
    // setMassProps has just marked the massless body static; writing back the flags taken
    // beforehand removes that mark.
    body.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
    body.forceActivationState(DISABLE_DEACTIVATION);
  } else {
    // The floor keeps a mass of zero from turning a dynamic body static.
    body.setMassProps(std::max(rb.mass(), 1e-6f), inertia);
    body.setCollisionFlags(flags);
    // Bullet does not leave DISABLE_DEACTIVATION through activate, so a body that was kinematic
    // has to be forced out of it before it can sleep again.
    if (body.getActivationState() == DISABLE_DEACTIVATION) body.forceActivationState(ACTIVE_TAG);
    body.activate(true);
  }
  body.updateInertiaTensor();
}

void ApplyContinuousDetection(btRigidBody& body, const RigidbodyProxy& proxy, const Rigidbody& rb) {
  if (rb.collisionDetectionMode() == platform::CollisionDetectionMode::Discrete || proxy.solids.empty()) {
    body.setCcdMotionThreshold(0);
    body.setCcdSweptSphereRadius(0);
    return;
  }
  // The smallest solid decides for the whole body. A threshold of 0.2 sweeps a sphere of radius
  // 0.16 once a step moves the body more than 0.1.
  float smallest = proxy.solids[0]->sweepThreshold;
  for (const ColliderProxy* solid : proxy.solids) smallest = std::min(smallest, solid->sweepThreshold);
  body.setCcdMotionThreshold(smallest * 0.5f);
  body.setCcdSweptSphereRadius(smallest * 0.8f);
}

}  // namespace

btTransform TransformPose(const Rigidbody& rigidbody) {
  const platform::Transform& t = rigidbody.transform();
  return ToBullet(t.position(), t.rotation());
}

void RebuildShape(RigidbodyProxy& proxy) {
  const btTransform transformPose = TransformPose(*proxy.rigidbody);
  LayOutSolids(proxy, transformPose);
  btRigidBody& body = *proxy.body;
  body.setCollisionShape(CombinedShape(proxy));
  const btTransform pose = BodyPose(proxy, transformPose);
  body.setWorldTransform(pose);
  // Set as well, so that the jump to the new centre of mass does not read as motion.
  body.setInterpolationWorldTransform(pose);
  // Comes after CombinedShape, which may have reset a lone solid's local pose.
  for (ColliderProxy* solid : proxy.solids) solid->lastWorld = pose * solid->local;
  proxy.writtenPosition = proxy.rigidbody->transform().position();
  proxy.writtenRotation = proxy.rigidbody->transform().rotation();
  body.setFriction(kFriction);
  body.setSleepingThresholds(kSleepingSpeed, kSleepingSpeed);
  proxy.shapeDirty = false;
}

void ApplySettings(RigidbodyProxy& proxy, const btVector3& gravity, float step) {
  const Rigidbody& rb = *proxy.rigidbody;
  btRigidBody& body = *proxy.body;
  ApplyKinematicState(body, rb, ComputeInertia(proxy, rb.mass()));
  const int flags = body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY;
  // The flag keeps Bullet's world from putting its own gravity back on the body when it is added.
  body.setFlags(rb.useGravity() ? flags : flags | BT_DISABLE_WORLD_GRAVITY);
  body.setGravity(rb.useGravity() ? gravity : btVector3(0, 0, 0));
  body.setDamping(Damping(rb.drag(), step), Damping(rb.angularDrag(), step));
  const RigidbodyConstraints c = rb.constraints();
  body.setLinearFactor(Factors(c, RigidbodyConstraints::FreezePositionX, RigidbodyConstraints::FreezePositionY,
                               RigidbodyConstraints::FreezePositionZ));
  body.setAngularFactor(Factors(c, RigidbodyConstraints::FreezeRotationX, RigidbodyConstraints::FreezeRotationY,
                                RigidbodyConstraints::FreezeRotationZ));
  ApplyContinuousDetection(body, proxy, rb);
}

}  // namespace engine
