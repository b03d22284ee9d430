/*
 * Puts a rigid body component in front of its record in the physics simulation. Settings live in
 * the component, and PushSettings forwards them if a record exists. Velocities, forces and poses
 * go through Body, which syncs the simulation first, so a body enabled a moment ago is already
 * built. Without a record the velocity getters return the stored values and forces are dropped.
 */
#include "platform/physics/Rigidbody.h"

#include "engine/physics/BodySetup.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"
#include "platform/runtime/World.h"

namespace platform {
namespace {

using engine::ToBullet;
using engine::ToVec3;

// The handles a rigid body keeps are the engine's own: Awake finds the simulation as the engine's
// PhysicsWorld, which hands out RigidbodyProxy records.
engine::PhysicsWorld& Simulation(PhysicsSimulation* simulation) {
  return static_cast<engine::PhysicsWorld&>(*simulation);
}
engine::RigidbodyProxy* Proxy(PhysicsRecord* record) { return static_cast<engine::RigidbodyProxy*>(record); }

// Applies a force in one of the four modes at `offset` from the centre of mass (none: central).
void Push(btRigidBody& body, float mass, const Vec3& amount, ForceMode mode, const btVector3* offset) {
  // A sleeping body would not respond to the force, so it is woken first.
  body.activate(true);
  const bool instant = mode == ForceMode::Impulse || mode == ForceMode::VelocityChange;
  const bool scaledByMass = mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
  // Bullet divides by the mass, so multiplying first cancels it: an Acceleration of 3 on mass 4
  // becomes a force of 12 and speeds the body up by 3.
  const btVector3 value = ToBullet(scaledByMass ? amount * mass : amount);
  // An impulse changes the velocity at once; a force is gathered and acts during the next step.
  if (instant) {
    offset ? body.applyImpulse(value, *offset) : body.applyCentralImpulse(value);
  } else {
    offset ? body.applyForce(value, *offset) : body.applyCentralForce(value);
  }
}

}  // namespace

Rigidbody::~Rigidbody() {
  // Clears queue entries and the parked record, which would otherwise point to a destroyed
  // component.
  if (physics_) physics_->Forget(*this);
}

void Rigidbody::Awake() { physics_ = world().TryGet<engine::PhysicsWorld>(); }

void Rigidbody::OnEnable() {
  // Tries again in case there was no physics world when Awake ran.
  if (!physics_) physics_ = world().TryGet<engine::PhysicsWorld>();
  if (physics_) physics_->Add(*this);
}

void Rigidbody::OnDisable() {
  if (physics_) physics_->Remove(*this);
}

// May build queued components as a side effect. Returns null without a physics world or while the
// body is not built, as when it is disabled.
PhysicsRecord* Rigidbody::Body() const {
  if (!physics_) return nullptr;
  physics_->Sync();
  return record_;
}

void Rigidbody::PushSettings() {
  // Does not sync: a body not built yet gets its settings in RebuildBody.
  if (record_) Simulation(physics_).ApplySettings(*Proxy(record_));
}

void Rigidbody::SetMass(float mass) {
  // Keeps the mass above zero, since Bullet treats a mass of 0 as a static body.
  mass_ = std::max(mass, 1e-7f);
  PushSettings();
}

void Rigidbody::SetIsKinematic(bool kinematic) {
  // Setting the same value again must not stop the body.
  if (isKinematic_ == kinematic) return;
  isKinematic_ = kinematic;
  // The flag is already changed here, so a build started by this call sees the new value.
  engine::RigidbodyProxy* proxy = Proxy(Body());
  if (!proxy) return;
  btRigidBody& body = *proxy->body;
  // A switch starts from rest and from the transform's pose, as animation left it.
  body.setLinearVelocity(btVector3(0, 0, 0));
  body.setAngularVelocity(btVector3(0, 0, 0));
  body.clearForces();
  Simulation(physics_).ApplySettings(*proxy);
  Simulation(physics_).Teleport(*proxy);
}

void Rigidbody::SetUseGravity(bool use) {
  useGravity_ = use;
  PushSettings();
}

void Rigidbody::SetDrag(float drag) {
  drag_ = std::max(drag, 0.0f);
  PushSettings();
}

void Rigidbody::SetAngularDrag(float drag) {
  angularDrag_ = std::max(drag, 0.0f);
  PushSettings();
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
  constraints_ = constraints;
  PushSettings();
}

void Rigidbody::SetFreezeRotation(bool freeze) {
  const auto rotation = std::uint32_t(RigidbodyConstraints::FreezeRotation);
  const std::uint32_t bits = std::uint32_t(constraints_);
  // Sets or clears just the rotation bits; position constraints stay as they were.
  SetConstraints(RigidbodyConstraints(freeze ? bits | rotation : bits & ~rotation));
}

void Rigidbody::SetCollisionDetectionMode(CollisionDetectionMode mode) {
  detection_ = mode;
  PushSettings();
}

void Rigidbody::SetDetectCollisions(bool detect) { detectCollisions_ = detect; }

Vec3 Rigidbody::velocity() const {
  const engine::RigidbodyProxy* proxy = Proxy(Body());
  return proxy ? ToVec3(proxy->body->getLinearVelocity()) : velocity_;
}

void Rigidbody::SetVelocity(const Vec3& velocity) {
  // Stored as well, because velocity() falls back to it when there is no record.
  velocity_ = velocity;
  if (engine::RigidbodyProxy* proxy = Proxy(Body())) {
    proxy->body->setLinearVelocity(ToBullet(velocity));
    // A dynamic body that sleeps would otherwise not start moving.
    if (!isKinematic_) proxy->body->activate(true);
  }
}

Vec3 Rigidbody::angularVelocity() const {
  const engine::RigidbodyProxy* proxy = Proxy(Body());
  return proxy ? ToVec3(proxy->body->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const Vec3& radiansPerSecond) {
  angularVelocity_ = radiansPerSecond;
  if (engine::RigidbodyProxy* proxy = Proxy(Body())) {
    proxy->body->setAngularVelocity(ToBullet(radiansPerSecond));
    if (!isKinematic_) proxy->body->activate(true);
  }
}

Vec3 Rigidbody::position() const { return transform().position(); }

Quat Rigidbody::rotation() const { return transform().rotation(); }

void Rigidbody::SetPosition(const Vec3& position) {
  transform().SetPosition(position);
  // Teleport resets the sweep history, so triggers between the old and new place are not touched.
  if (engine::RigidbodyProxy* proxy = Proxy(Body())) Simulation(physics_).Teleport(*proxy);
}

void Rigidbody::SetRotation(const Quat& rotation) {
  transform().SetRotation(rotation);
  if (engine::RigidbodyProxy* proxy = Proxy(Body())) Simulation(physics_).Teleport(*proxy);
}

void Rigidbody::MovePosition(const Vec3& position) {
  // A dynamic body is teleported. A kinematic one just moves its transform; the next pose sync
  // picks that up and Bullet derives a velocity from it.
  if (!isKinematic_) return SetPosition(position);
  transform().SetPosition(position);
}

void Rigidbody::MoveRotation(const Quat& rotation) {
  if (!isKinematic_) return SetRotation(rotation);
  transform().SetRotation(rotation);
}

Vec3 Rigidbody::worldCenterOfMass() const {
  const engine::RigidbodyProxy* proxy = Proxy(Body());
  if (!proxy) return transform().position();
  // Computed from the transform rather than Bullet's pose, so a move not uploaded yet is included.
  return ToVec3(engine::BodyPose(*proxy, engine::TransformPose(*this)).getOrigin());
}

Vec3 Rigidbody::inertiaTensor() const {
  const engine::RigidbodyProxy* proxy = Proxy(Body());
  if (!proxy) return Vec3(0);
  const btVector3 inverse = proxy->body->getInvInertiaDiagLocal();
  // Bullet stores inverse values, so 0.5 is returned as 2. An inverse of 0, an axis that cannot be
  // turned, is returned as 0 instead of dividing by it.
  const auto invert = [](float v) { return v > 0 ? 1.0f / v : 0.0f; };
  return {invert(inverse.x()), invert(inverse.y()), invert(inverse.z())};
}

void Rigidbody::ResetInertiaTensor() {
  // Calling Body first makes sure queued shape changes are built before the settings are applied.
  if (Body()) PushSettings();
}

void Rigidbody::AddForce(const Vec3& force, ForceMode mode) {
  engine::RigidbodyProxy* proxy = Proxy(Body());
  if (!proxy || isKinematic_) return;
  Push(*proxy->body, mass_, force, mode, nullptr);
}

void Rigidbody::AddRelativeForce(const Vec3& force, ForceMode mode) {
  // Just the direction is turned into world space; AddForce does the rest.
  AddForce(transform().TransformDirection(force), mode);
}

void Rigidbody::AddTorque(const Vec3& torque, ForceMode mode) {
  engine::RigidbodyProxy* proxy = Proxy(Body());
  if (!proxy || isKinematic_) return;
  btRigidBody& body = *proxy->body;
  body.activate(true);
  btVector3 value = ToBullet(torque);
  // Mass-free modes give an angular acceleration (or velocity change): scale by the inertia.
  if (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange) {
    // Bullet will multiply by the inverse inertia, so this leaves the requested angular change.
    value = body.getInvInertiaTensorWorld().inverse() * value;
  }
  if (mode == ForceMode::Impulse || mode == ForceMode::VelocityChange) {
    body.applyTorqueImpulse(value);
  } else {
    body.applyTorque(value);
  }
}

void Rigidbody::AddForceAtPosition(const Vec3& force, const Vec3& position, ForceMode mode) {
  engine::RigidbodyProxy* proxy = Proxy(Body());
  if (!proxy || isKinematic_) return;
  // Bullet expects the offset from the centre of mass, along world axes.
  const btVector3 offset = ToBullet(position) - proxy->body->getCenterOfMassPosition();
  Push(*proxy->body, mass_, force, mode, &offset);
}

void Rigidbody::AddExplosionForce(float force, const Vec3& position, float radius, float upwardsModifier,
                                  ForceMode mode) {
  engine::RigidbodyProxy* proxy = Proxy(Body());
  if (!proxy || isKinematic_) return;
  const Vec3 center = ToVec3(proxy->body->getCenterOfMassPosition());
  Vec3 nearest = center;
  if (!proxy->shapeless()) {
    btVector3 low, high;
    proxy->body->getAabb(low, high);
    // Takes the closest point of the body's bounding box. If the explosion lies inside the box,
    // that is its own position, so the distance is 0 and the full force applies.
    nearest = glm::clamp(position, ToVec3(low), ToVec3(high));
  }
  const float distance = glm::length(nearest - position);
  if (radius > 0 && distance > radius) return;
  // Falls off linearly: with radius 10, distance 4 and force 500 the push is 300. A radius of 0 or
  // less means no limit and no falloff.
  const float falloff = radius > 0 ? 1.0f - distance / radius : 1.0f;
  // Lowering the source tilts the push upwards; distance and falloff still use the real position.
  const Vec3 source = position - math::Up() * upwardsModifier;
  Vec3 direction = nearest - source;
  // Normalising a vector of almost no length is avoided: first the direction to the centre of mass
  // is tried, then straight up.
  if (glm::length2(direction) < 1e-12f) direction = center - source;
  direction = glm::length2(direction) < 1e-12f ? math::Up() : glm::normalize(direction);
  AddForceAtPosition(direction * (force * falloff), nearest, mode);
}

bool Rigidbody::IsSleeping() const {
  const engine::RigidbodyProxy* proxy = Proxy(Body());
  // A body without a record counts as awake.
  return proxy && proxy->body->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::Sleep() {
  engine::RigidbodyProxy* proxy = Proxy(Body());
  if (!proxy || isKinematic_) return;
  // Cleared so that the old motion does not resume on waking.
  proxy->body->setLinearVelocity(btVector3(0, 0, 0));
  proxy->body->setAngularVelocity(btVector3(0, 0, 0));
  proxy->body->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
  if (engine::RigidbodyProxy* proxy = Proxy(Body()); proxy && !isKinematic_) proxy->body->activate(true);
}

}  // namespace platform
