// The result of a ray cast or shape sweep. The collider reference reads as none once the collider
// is destroyed, so a hit may be kept across frames.
#pragma once

#include "platform/core/Ref.h"
#include "platform/math/Math.h"

namespace platform {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
  Vec3 point{0, 0, 0};   // where the ray (or the swept shape) first touched the collider
  Vec3 normal{0, 0, 0};  // surface normal there, pointing back towards the caster
  float distance = 0;    // along the cast direction from its origin
  Ref<Collider> collider;

  Rigidbody* rigidbody() const;  // the collider's attached rigid body, if any
  Transform* transform() const;  // the collider's transform
};

}  // namespace platform
