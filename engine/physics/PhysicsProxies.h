// The simulation-side records of the physics components: one per collider, rigid body and joint
// in the simulation, owned by PhysicsWorld and named by the components through opaque handles (PhysicsRecord).
// The records of a disabled collider or rigid body are kept, out of the Bullet world, until it is
// enabled again or destroyed.
// Every Bullet collision object carries its record in its user pointer, the kind in its user index.
#pragma once

#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletDynamics/ConstraintSolver/btTypedConstraint.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>
#include <memory>
#include <vector>

#include "engine/physics/BulletMath.h"
#include "platform/math/Math.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsSimulation.h"

namespace platform {
class Joint;
class Rigidbody;
}  // namespace platform

namespace engine {

struct RigidbodyProxy;

enum class ObjectKind : int { Query = 0, Body = 1, Collider = 2 };

struct ColliderProxy : platform::PhysicsRecord {
  platform::Collider* collider = nullptr;
  RigidbodyProxy* body = nullptr;  // the body it moves with; none for static geometry
  std::unique_ptr<btCollisionShape> shape;
  platform::ColliderGeometry shapeGeometry;  // what `shape` was built from, scale applied
  platform::Vec3 shapeScale{1, 1, 1};
  // Its own collision object: static colliders and triggers. Solids of a body live in its shape.
  std::unique_ptr<btCollisionObject> object;
  btTransform local = btTransform::getIdentity();      // solids: pose in the body's frame
  btTransform lastWorld = btTransform::getIdentity();  // pose after the last step; sweeps start here
  platform::Vec3 syncedPosition{0, 0, 0};              // own objects: transform pose last applied
  platform::Quat syncedRotation{1, 0, 0, 0};
  platform::Vec3 centerInBody{0, 0, 0};  // solids: shape centre in the rigid body's transform frame
  float volume = 0;
  float sweepThreshold = 0;  // a step longer than this is swept for contacts it jumped over
  bool trigger = false;
};

struct RigidbodyProxy : platform::PhysicsRecord {
  platform::Rigidbody* rigidbody = nullptr;
  std::unique_ptr<btRigidBody> body;
  std::unique_ptr<btCompoundShape> compound;
  btEmptyShape empty;
  std::vector<ColliderProxy*> solids;  // index = child index in the compound
  std::vector<ColliderProxy*> triggers;
  btVector3 centerOfMass{0, 0, 0};          // in the rigid body's transform frame
  platform::Vec3 writtenPosition{0, 0, 0};  // transform pose after the last write or sync
  platform::Quat writtenRotation{1, 0, 0, 0};
  btTransform lastStepWorld = btTransform::getIdentity();  // kinematic: pose at the last step
  btVector3 preStepVelocity{0, 0, 0};
  int depth = 0;  // in the object hierarchy; parents write their pose first
  bool inWorld = false;
  bool shapeDirty = true;

  bool shapeless() const { return solids.empty(); }
  ColliderProxy* Solid(int childIndex) const {
    if (solids.empty()) return nullptr;
    return childIndex >= 0 && childIndex < static_cast<int>(solids.size()) ? solids[childIndex] : solids[0];
  }
};

struct JointProxy : platform::PhysicsRecord {
  platform::Joint* joint = nullptr;
  std::unique_ptr<btTypedConstraint> constraint;
  RigidbodyProxy* a = nullptr;
  RigidbodyProxy* b = nullptr;  // none: tied to the world
  // Joint frames in the rigid bodies' transform frames (the world's for b = none), fixed when the
  // joint first enters, so that rebuilding a body never moves the rest pose.
  btTransform frameA = btTransform::getIdentity();
  btTransform frameB = btTransform::getIdentity();
  bool framesKnown = false;
};

// The collider a collision object stands for; for a body, its solid at `childIndex`.
inline ColliderProxy* ColliderOf(const btCollisionObject& object, int childIndex) {
  switch (static_cast<ObjectKind>(object.getUserIndex())) {
    case ObjectKind::Body: return static_cast<RigidbodyProxy*>(object.getUserPointer())->Solid(childIndex);
    case ObjectKind::Collider: return static_cast<ColliderProxy*>(object.getUserPointer());
    case ObjectKind::Query: return nullptr;
  }
  return nullptr;
}

// The body a collision object moves with, if any.
inline RigidbodyProxy* BodyOf(const btCollisionObject& object) {
  switch (static_cast<ObjectKind>(object.getUserIndex())) {
    case ObjectKind::Body: return static_cast<RigidbodyProxy*>(object.getUserPointer());
    case ObjectKind::Collider: return static_cast<ColliderProxy*>(object.getUserPointer())->body;
    case ObjectKind::Query: return nullptr;
  }
  return nullptr;
}

}  // namespace engine
