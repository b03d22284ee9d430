// What a component learns in OnCollisionEnter: the other party of a new solid contact and the
// deepest point of it. References read as none once their targets are destroyed.
#pragma once

#include "platform/core/Ref.h"
#include "platform/math/Math.h"

namespace platform {

class Collider;
class GameObject;
class Rigidbody;

struct Collision {
  Ref<Collider> collider;    // the other collider
  Ref<Rigidbody> rigidbody;  // the other collider's rigid body; none for static geometry
  Vec3 point{0, 0, 0};       // contact point in world space
  Vec3 normal{0, 0, 0};      // contact normal, pointing from the other collider towards this one
  // Velocity of the other body relative to this one just before they met.
  Vec3 relativeVelocity{0, 0, 0};

  GameObject* gameObject() const;  // the other collider's object
};

}  // namespace platform
