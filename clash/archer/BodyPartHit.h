// One collider of an archer's ragdoll as projectiles see it: which archer it belongs to, its
// bone's rigid body and what kind of hit it counts as. A projectile's hit goes through here to
// the archer, the only way an archer takes damage.
#pragma once

#include "core/BodyPartType.h"
#include "platform/core/Ref.h"
#include "platform/math/Math.h"
#include "platform/object/Component.h"

class BaseArcher;

namespace platform {
class Rigidbody;
}  // namespace platform

class BodyPartHit final : public platform::Component {
 public:
  platform::Ref<BaseArcher> parentArcher;
  platform::Ref<platform::Rigidbody> rigidBody;
  BodyPartType bodyPart = BodyPartType::Crippled;

  void TakeHit(const platform::Vec3& hitDirection, float damageValue);
  BodyPartType BodyPart() const { return bodyPart; }
  platform::Rigidbody* GetRigidBody() const;
  // The rigid body on this collider's own object.
  platform::Rigidbody* GetRigidbody() const;
};
