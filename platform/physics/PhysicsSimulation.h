// The simulation behind the physics components, as the components see it; the world's physics
// system implements it. A component announces itself when enabled and the simulation builds its
// record of it when it next needs it (so the order a builder adds bodies and colliders in does not
// matter), handing the component a handle that only the simulation reads.
#pragma once

#include "platform/physics/Collider.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Rigidbody.h"

namespace platform {

class Component;

// What a physics component is in the simulation; the simulation's records derive from it.
class PhysicsRecord {
 protected:
  PhysicsRecord() = default;
};

class PhysicsSimulation {
 public:
  PhysicsSimulation() = default;
  PhysicsSimulation(const PhysicsSimulation&) = delete;
  PhysicsSimulation& operator=(const PhysicsSimulation&) = delete;

  virtual void Add(Collider& collider) = 0;
  virtual void Remove(Collider& collider) = 0;
  virtual void Add(Rigidbody& rigidbody) = 0;
  virtual void Remove(Rigidbody& rigidbody) = 0;
  virtual void Add(Joint& joint) = 0;
  virtual void Remove(Joint& joint) = 0;
  // A component being deleted: no record of it may stay behind.
  virtual void Forget(const Component& component) = 0;
  // Takes a collider or joint out and back in, as after a change of its shape or settings.
  virtual void Rebuild(Collider& collider) = 0;
  virtual void Rebuild(Joint& joint) = 0;
  // Carries out announced changes. Cheap when there are none.
  virtual void Sync() = 0;

 protected:
  ~PhysicsSimulation() = default;

  // The handles the components keep of their records.
  static PhysicsRecord* RecordOf(const Collider& collider) { return collider.record_; }
  static PhysicsRecord* RecordOf(const Rigidbody& rigidbody) { return rigidbody.record_; }
  static PhysicsRecord* RecordOf(const Joint& joint) { return joint.record_; }
  static void SetRecord(Collider& collider, PhysicsRecord* record) { collider.record_ = record; }
  static void SetRecord(Rigidbody& rigidbody, PhysicsRecord* record) { rigidbody.record_ = record; }
  static void SetRecord(Joint& joint, PhysicsRecord* record) { joint.record_ = record; }
  // The velocities a rigid body keeps while it is out of the simulation.
  static Vec3& KeptVelocity(Rigidbody& rigidbody) { return rigidbody.velocity_; }
  static Vec3& KeptAngularVelocity(Rigidbody& rigidbody) { return rigidbody.angularVelocity_; }
};

}  // namespace platform
