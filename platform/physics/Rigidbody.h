// A body moved by the physics simulation. Dynamic bodies integrate forces and gravity and write
// their pose to the transform after every step; setting the transform of a dynamic body teleports
// it. Kinematic bodies are moved by their transform (or MovePosition/MoveRotation), push dynamic
// bodies aside and are not pushed back. The colliders on this object and on its children, down to
// the next Rigidbody, give the body its shape; mass is spread over them by volume.
// Angles are in degrees elsewhere in the engine, but angular velocity is in radians per second.
#pragma once

#include <cstdint>

#include "platform/math/Math.h"
#include "platform/object/Component.h"
#include "platform/physics/ForceMode.h"

namespace platform {

class PhysicsRecord;
class PhysicsSimulation;

enum class RigidbodyConstraints : std::uint32_t {
  None = 0,
  FreezePositionX = 1u << 1,
  FreezePositionY = 1u << 2,
  FreezePositionZ = 1u << 3,
  FreezeRotationX = 1u << 4,
  FreezeRotationY = 1u << 5,
  FreezeRotationZ = 1u << 6,
  FreezePosition = (1u << 1) | (1u << 2) | (1u << 3),
  FreezeRotation = (1u << 4) | (1u << 5) | (1u << 6),
  FreezeAll = FreezePosition | FreezeRotation,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return RigidbodyConstraints(std::uint32_t(a) | std::uint32_t(b));
}
constexpr bool HasFlag(RigidbodyConstraints set, RigidbodyConstraints flag) {
  return (std::uint32_t(set) & std::uint32_t(flag)) == std::uint32_t(flag);
}

// Discrete bodies may pass through thin geometry within one step; continuous ones are swept.
enum class CollisionDetectionMode { Discrete, Continuous };

class Rigidbody final : public Component {
 public:
  ~Rigidbody() override;

  float mass() const { return mass_; }
  void SetMass(float mass);
  bool isKinematic() const { return isKinematic_; }
  void SetIsKinematic(bool kinematic);
  bool useGravity() const { return useGravity_; }
  void SetUseGravity(bool use);
  float drag() const { return drag_; }
  void SetDrag(float drag);
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag);
  RigidbodyConstraints constraints() const { return constraints_; }
  void SetConstraints(RigidbodyConstraints constraints);
  bool freezeRotation() const { return HasFlag(constraints_, RigidbodyConstraints::FreezeRotation); }
  void SetFreezeRotation(bool freeze);
  CollisionDetectionMode collisionDetectionMode() const { return detection_; }
  void SetCollisionDetectionMode(CollisionDetectionMode mode);
  // Off: the body keeps moving but touches nothing.
  bool detectCollisions() const { return detectCollisions_; }
  void SetDetectCollisions(bool detect);

  Vec3 velocity() const;
  void SetVelocity(const Vec3& velocity);
  Vec3 angularVelocity() const;
  void SetAngularVelocity(const Vec3& radiansPerSecond);

  // The body's pose in the simulation (the transform's, between steps).
  Vec3 position() const;
  Quat rotation() const;
  // Teleports the body and its transform.
  void SetPosition(const Vec3& position);
  void SetRotation(const Quat& rotation);
  // Kinematic: sets the transform now; the body follows at the next step with the velocity of that
  // motion, so it pushes what is in the way and sweeps through triggers. Dynamic: a teleport.
  void MovePosition(const Vec3& position);
  void MoveRotation(const Quat& rotation);
  Vec3 worldCenterOfMass() const;
  // Diagonal of the inertia tensor about the centre of mass, in the body's frame.
  Vec3 inertiaTensor() const;
  // Recomputes the inertia tensor from the current colliders and mass.
  void ResetInertiaTensor();

  void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
  void AddRelativeForce(const Vec3& force, ForceMode mode = ForceMode::Force);
  void AddTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(const Vec3& force, const Vec3& position, ForceMode mode = ForceMode::Force);
  // A push away from `position` that falls off linearly to nothing at `radius` (radius 0: no
  // fall-off). The push acts at the body's point nearest the explosion, its direction taken from
  // a centre `upwardsModifier` below the explosion, which lifts bodies level with it.
  void AddExplosionForce(float force, const Vec3& position, float radius, float upwardsModifier = 0,
                         ForceMode mode = ForceMode::Force);

  bool IsSleeping() const;
  void Sleep();
  void WakeUp();

 private:
  friend class PhysicsSimulation;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  // The body in the simulation, built first if the scene changed since the last step.
  PhysicsRecord* Body() const;
  void PushSettings();

  PhysicsSimulation* physics_ = nullptr;
  PhysicsRecord* record_ = nullptr;  // set while the body is in the simulation
  float mass_ = 1;
  float drag_ = 0;
  float angularDrag_ = 0.05f;
  bool isKinematic_ = false;
  bool useGravity_ = true;
  bool detectCollisions_ = true;
  RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
  CollisionDetectionMode detection_ = CollisionDetectionMode::Discrete;
  // Kept until the body exists.
  Vec3 velocity_{0, 0, 0};
  Vec3 angularVelocity_{0, 0, 0};
};

}  // namespace platform
