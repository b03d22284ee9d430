// The Bullet simulation of one world, stepped in OnPhysicsStep at the world's fixed step of game
// time. It keeps the simulation records of the physics components: components announce themselves
// when enabled and are built into the simulation lazily (at the next step, query or body access),
// so that the order in which a builder adds bodies and colliders does not matter; they leave at
// once when disabled. A disabled component's records (Bullet body or object, shape) are kept for
// its next enable, so that objects taken from a pool and put back cost no allocations; they go when
// the component is destroyed, and a shape is rebuilt only when its geometry or scale changed. Each step: structural
// changes, transforms of static, trigger and kinematic colliders into the simulation (and teleports of dynamic ones),
// the Bullet step, dynamic poses back to the transforms (parents first), then contacts and their callbacks.
#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>
#include <memory>
#include <vector>

#include "engine/physics/CollisionFilter.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/PhysicsProxies.h"
#include "engine/physics/WorldPose.h"
#include "platform/physics/PhysicsSimulation.h"
#include "platform/runtime/WorldSystem.h"

namespace platform {
class Component;
class World;
}  // namespace platform

namespace engine {

class PhysicsWorld final : public platform::WorldSystem, public platform::PhysicsSimulation {
 public:
  explicit PhysicsWorld(platform::World& world);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // --- membership, called by the components ----------------------------------------------
  void Add(platform::Collider& collider) override;
  void Remove(platform::Collider& collider) override;
  void Add(platform::Rigidbody& rigidbody) override;
  void Remove(platform::Rigidbody& rigidbody) override;
  void Add(platform::Joint& joint) override;
  void Remove(platform::Joint& joint) override;
  void Forget(const platform::Component& component) override;
  void Rebuild(platform::Collider& collider) override;
  void Rebuild(platform::Joint& joint) override;

  // --- bodies ------------------------------------------------------------------------------
  // Pushes a rigid body's settings into its record.
  void ApplySettings(RigidbodyProxy& proxy);
  // Moves the body (and what rides on it) to its transform's pose without sweeping between.
  void Teleport(RigidbodyProxy& proxy);
  // As Teleport, from the transform's world pose already read.
  void Teleport(RigidbodyProxy& proxy, const WorldPose& world);

  // Carries out announced changes. Cheap when there are none.
  void Sync() override;
  // Sync, and, once per frame, transforms into the simulation: what queries see.
  void SyncForQuery();

  btDiscreteDynamicsWorld& dynamics() { return *dynamics_; }
  const CollisionFilter& filter() const { return filter_; }
  void IgnoreLayerCollision(int a, int b, bool ignore) { filter_.IgnoreLayerCollision(a, b, ignore); }
  btVector3 gravity() const { return dynamics_->getGravity(); }
  void SetGravity(const btVector3& gravity);

  void OnPhysicsStep(float step) override;

 private:
  // The records the components hold handles to.
  static ColliderProxy* ProxyOf(const platform::Collider& collider) {
    return static_cast<ColliderProxy*>(RecordOf(collider));
  }
  static RigidbodyProxy* ProxyOf(const platform::Rigidbody& rigidbody) {
    return static_cast<RigidbodyProxy*>(RecordOf(rigidbody));
  }
  static JointProxy* ProxyOf(const platform::Joint& joint) { return static_cast<JointProxy*>(RecordOf(joint)); }
  static RigidbodyProxy* FindOwner(const platform::Collider& collider);
  void BuildBody(platform::Rigidbody& rigidbody);
  // Takes the body out of the simulation and keeps its record for its next enable.
  void ParkBody(RigidbodyProxy& proxy);
  void RebuildBody(RigidbodyProxy& proxy);
  void AttachCollider(platform::Collider& collider);
  // Takes the collider out of the simulation (its contacts end without exits) and keeps its record.
  void ParkCollider(ColliderProxy& proxy);
  void AddOwnObject(ColliderProxy& proxy);
  void BuildJoint(platform::Joint& joint, bool& ready);
  void DetachJoints(const RigidbodyProxy& proxy);
  void DestroyJoint(JointProxy& proxy);
  void ReparentCollidersBelow(platform::Rigidbody& rigidbody);
  void SortBodiesByDepth();

  void SyncPoses();
  void SyncOwnObject(ColliderProxy& proxy);
  void SyncBody(RigidbodyProxy& proxy);
  void WriteBack();
  void SweepFastColliders();
  void Sweep(ColliderProxy& proxy, const btCollisionObject& self, const btTransform& to);

  platform::World& world_;
  btDefaultCollisionConfiguration configuration_;
  CollisionFilter filter_;
  PairFilter pairFilter_;
  FilteringDispatcher dispatcher_;
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> dynamics_;
  ContactTracker contacts_;

  std::vector<std::unique_ptr<ColliderProxy>> colliders_;
  std::vector<std::unique_ptr<RigidbodyProxy>> bodies_;  // parents before children
  std::vector<std::unique_ptr<JointProxy>> joints_;
  std::vector<std::unique_ptr<ColliderProxy>> parkedColliders_;  // of disabled colliders
  std::vector<std::unique_ptr<RigidbodyProxy>> parkedBodies_;    // of disabled rigid bodies
  std::vector<platform::Collider*> pendingColliders_;
  std::vector<platform::Rigidbody*> pendingBodies_;
  std::vector<platform::Joint*> pendingJoints_;
  long long posesSyncedFrame_ = -1;
  int triggerCount_ = 0;
  bool structureDirty_ = false;
};

}  // namespace engine
