/*
 * Hands itself over with each hit, so that BaseArcher can fetch the struck bone's body for the
 * ragdoll; without a parentArcher the hit is dropped.
 */
#include "clash/archer/BodyPartHit.h"

#include "clash/archer/BaseArcher.h"
#include "platform/physics/Rigidbody.h"

void BodyPartHit::TakeHit(const platform::Vec3& hitDirection, float damageValue) {
  if (BaseArcher* archer = parentArcher.get()) archer->OnBodyPartHit(*this, hitDirection, damageValue);
}

platform::Rigidbody* BodyPartHit::GetRigidBody() const { return rigidBody.get(); }

platform::Rigidbody* BodyPartHit::GetRigidbody() const { return GetComponent<platform::Rigidbody>(); }
