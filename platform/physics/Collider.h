// The base of the physics shapes attached to objects. A collider with a Rigidbody on its object or
// an ancestor moves with that body (several colliders under one body form a compound); without one
// it is static geometry that follows its transform. A trigger is passed through and reports
// OnTriggerEnter/Exit instead of pushing back. Disabling the collider, or deactivating its object,
// takes it out of the simulation at once. The object's scale is read as the collider enters the
// simulation (enable it again, or change its geometry, after rescaling).
#pragma once

#include <type_traits>

#include "platform/math/Math.h"
#include "platform/object/Component.h"
#include "platform/physics/Bounds.h"

namespace platform {

class PhysicsRecord;
class PhysicsSimulation;
class Rigidbody;

// A collider's shape in its object's local space, before the object's scale.
struct ColliderGeometry {
  enum class Kind { Box, Sphere, Capsule };
  Kind kind = Kind::Box;
  Vec3 center{0, 0, 0};
  Vec3 size{1, 1, 1};   // box
  float radius = 0.5f;  // sphere, capsule
  float height = 2.0f;  // capsule, end to end
  int direction = 1;    // capsule axis: 0 = X, 1 = Y, 2 = Z

  bool operator==(const ColliderGeometry&) const = default;
};

class Collider : public Component {
 public:
  ~Collider() override;

  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger);
  // The rigid body this collider moves with, if any.
  Rigidbody* attachedRigidbody() const;
  // World-space box around the collider at its transform's current pose.
  Bounds bounds() const;
  virtual ColliderGeometry geometry() const = 0;

 protected:
  // Tells the simulation that the geometry changed.
  void GeometryChanged();
  // Sets one field of the shape, then tells the simulation.
  template <typename T>
  void Reshape(T& field, std::type_identity_t<T> value) {
    field = value;
    GeometryChanged();
  }

 private:
  friend class PhysicsSimulation;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  PhysicsSimulation* physics_ = nullptr;
  PhysicsRecord* record_ = nullptr;  // set while the collider is in the simulation
  bool isTrigger_ = false;
};

}  // namespace platform
