/*
 * Carries one shot from launch to its end and resets the object for the next. ShootArc arms the
 * state, Update runs the flight clock, and either OnTriggerEnter or the time limit stops the body
 * with Halt. All endings go through EndFlight, which clears isFlying and starts CleanUp. A struck
 * body part keeps the projectile as its child, while a landing or a timeout passes the turn and
 * deactivates the object.
 */
#include "clash/projectiles/Projectile.h"

#include "clash/archer/BodyPartHit.h"
#include "clash/common/ComponentSwitches.h"
#include "clash/match/ClashMatch.h"
#include "clash/projectiles/EnvObjectHit.h"
#include "clash/projectiles/SlowMotionRamp.h"
#include "core/VibrationManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailRenderer.h"
#include "platform/render/VirtualCamera.h"
#include "platform/runtime/World.h"

using clash_parts::PlayOnce;
using clash_parts::Switch;
using platform::GameObject;
using platform::Vec3;

namespace {

// The ribbon is cleared before it shows, or a reused projectile could draw a streak from its last
// landing to the new launch point.
void ShowTrail(GameObject* trail, bool show) {
  if (!trail) return;
  if (show) {
    if (auto* ribbon = trail->GetComponent<platform::TrailRenderer>()) ribbon->Clear();
  }
  trail->SetActive(show);
}

}  // namespace

// Records the slow-motion view's resting pose before a shot can detach it; RestSloMoCam puts it
// back from these values.
void Projectile::Awake() {
  if (platform::VirtualCamera* camera = sloMoCam.get()) {
    sloMoCamLocalPosition_ = camera->transform().localPosition();
    sloMoCamLocalRotation_ = camera->transform().localRotation();
    sloMoCamLookAt_ = camera->lookAt() ? &camera->lookAt()->gameObject() : nullptr;
  }
}

void Projectile::ShootArc(platform::Transform& spawnPoint, float shootPower, float damage, bool sloMo, bool player) {
  PlayOnce(audioSource.get(), inAirSfx);
  shouldSloMo = sloMo;
  isPlayer = player;
  flightTime = 0;
  isFlying = true;
  triggerAwake_ = false;
  damageValue = damage;
  Switch(m_collider.get(), false);

  const Vec3 position = spawnPoint.position();
  const platform::Quat rotation = spawnPoint.rotation();
  transform().SetPositionAndRotation(position, rotation);
  if (platform::Rigidbody* body = m_rigidbody.get()) {
    body->SetPosition(position);
    body->SetRotation(rotation);
    body->ResetInertiaTensor();
    body->SetIsKinematic(false);
    body->SetVelocity({0, 0, 0});
    body->SetAngularVelocity({0, 0, 0});
    // Set as a velocity and not as a force, so shootPower is the launch speed whatever the body's
    // mass. The direction is the launch point's up axis.
    body->SetVelocity(spawnPoint.up() * shootPower);
  }

  // Stored apart from isPlayer, so that CleanUp switches off the same view that is enabled here.
  launchCamera_ = isPlayer ? 1 : 0;
  Switch(launchCamera(), true);
  ShowTrail(arrowTrail.get(), true);
}

void Projectile::RestSloMoCam() {
  platform::VirtualCamera* camera = sloMoCam.get();
  if (!camera) return;
  camera->SetEnabled(false);
  camera->transform().SetParent(&transform(), false);
  camera->transform().SetLocalPosition(sloMoCamLocalPosition_);
  camera->transform().SetLocalRotation(sloMoCamLocalRotation_);
  GameObject* lookAt = sloMoCamLookAt_.get();
  camera->SetLookAt(lookAt ? &lookAt->transform() : nullptr);
}

platform::VirtualCamera* Projectile::launchCamera() const { return arrowCams[launchCamera_].get(); }

void Projectile::Update() {
  if (!isFlying) return;
  // At the default speed of 1.2 the clock runs ahead of game time: the trigger wakes after about
  // 0.42 s (0.5 / 1.2) and the flight times out after about 4.17 s (5 / 1.2).
  flightTime += world().time().deltaTime * speed;
  if (flightTime > kTriggerWakeTime && !triggerAwake_) WakeTrigger();
  RotateProjectile();
  if (flightTime > maxFlightTime) {
    Halt();
    EndFlight(false);
  }
}

void Projectile::WakeTrigger() {
  triggerAwake_ = true;
  Switch(m_collider.get(), true);
  if (!shouldSloMo) return;
  shouldSloMo = false;
  // The view rides with the projectile, so it stays big in frame all the way to the opponent.
  if (platform::VirtualCamera* camera = sloMoCam.get()) camera->SetEnabled(true);
  PlayOnce(audioSource.get(), sloMoSfx);
  SlowMotionRamp::Start(world(), sloMoCam);
}

void Projectile::FixedUpdate() {
  if (!isFlying) return;
  platform::Rigidbody* body = m_rigidbody.get();
  if (!body || body->isKinematic()) return;
  const Vec3 velocity = body->velocity();
  // Near rest the velocity gives no usable direction, so the last rotation stays. The limit is a
  // squared speed: 0.01 means 0.1 units per second.
  if (glm::length2(velocity) > kMinFlightSpeedSquared) body->SetRotation(platform::math::LookRotation(velocity));
}

void Projectile::RotateProjectile() { SpinMesh(platform::math::Forward()); }

void Projectile::SpinMesh(const Vec3& localAxis) {
  GameObject* mesh = projectileMesh.get();
  if (!mesh) return;
  // Unscaled time keeps the spin at full rate in slow motion: at 1000 degrees per second, a 16 ms
  // frame turns the mesh by 16 degrees.
  const float degrees = arrowRotationValue * world().time().unscaledDeltaTime;
  mesh->transform().SetLocalRotation(mesh->transform().localRotation() * platform::math::AngleAxis(degrees, localAxis));
}

void Projectile::OnTriggerEnter(platform::Collider& other) {
  if (!isFlying || !hittableLayer.Contains(other.gameObject().layer())) return;
  // The trigger event is used only to learn what was met; the contact point comes from a short ray
  // cast from the tip.
  if (GameObject* origin = raycastOrigin.get()) {
    const platform::Transform& tip = origin->transform();
    if (world().Get<platform::Physics>().Raycast(tip.position(), tip.forward(), hit, range, hittableLayer,
                                                 platform::QueryTriggerInteraction::Ignore)) {
      hitPoint = hit.point;
    }
  }
  // Motion stops before the projectile is moved or parented. Halt leaves isFlying set on purpose,
  // because EndFlight returns at once when it is already clear.
  Halt();
  if (BodyPartHit* part = other.GetComponent<BodyPartHit>()) {
    bodyPartHit = part;
    OnPlayerHit(hitPoint, damageValue);
    return;
  }
  envObjectHit = other.GetComponent<EnvObjectHit>();
  OnObjectHit(envObjectHit ? envObjectHit->ObjectType() : ClashObjectType::Sand, hitPoint);
}

void Projectile::Halt() {
  ShowTrail(arrowTrail.get(), false);
  Switch(m_collider.get(), false);
  if (platform::Rigidbody* body = m_rigidbody.get()) body->SetIsKinematic(true);
}

void Projectile::OnPlayerHit(const Vec3& point, float damage) {
  BodyPartHit* part = bodyPartHit.get();
  if (!part) return;
  // Stuck for good: the bone carries the projectile from now on.
  if (platform::Rigidbody* body = m_rigidbody.get()) world().Destroy(*body);
  // A slow-motion view stops where it is and watches the impact until the ramp ends it.
  if (platform::VirtualCamera* camera = sloMoCam.get()) {
    // Detached with its world pose before the projectile joins the bone, or the view would be
    // carried along by the falling body.
    camera->transform().SetParent(nullptr, true);
    camera->SetLookAt(&transform());
  }
  transform().SetParent(&part->transform(), true);
  OnHitShowParticleEffects(ClashObjectType::Character, point);
  // Read after the parenting, so the position is in the bone's space. Only the height along the
  // bone's y axis is kept: (0.1, 0.4, 0.05) becomes (0, 0.4, 0), which draws the projectile onto
  // the bone's axis.
  hitPosition = Vec3(0, transform().localPosition().y, 0);
  transform().SetLocalPosition(hitPosition);
  if (!isHit) {
    isHit = true;
    part->TakeHit(transform().forward(), damage);
  }
  if (platform::ParticleSystem* particles = hitParticlesOnHitBodyPart.get()) {
    particles->transform().SetParent(nullptr, true);
    particles->Play();
  }
  EndFlight(true);
}

void Projectile::OnObjectHit(ClashObjectType type, const Vec3& point) {
  // A zero point stands for no ray hit; the projectile then stays where the trigger stopped it.
  if (!IsZero(point)) transform().SetPosition(point);
  OnHitShowParticleEffects(type, point);
  EndFlight(false);
}

void Projectile::OnHitShowParticleEffects(ClashObjectType type, const Vec3& position) {
  platform::ParticleSystem* particles = nullptr;
  if (type == ClashObjectType::Character) {
    particles = hitParticlesOnHitBodyPart.get();
  } else if (type == ClashObjectType::Sand) {
    particles = hitParticlesOnHitGround.get();
    // Detached so the burst stays in the scene on its own; CleanUp returns it to the projectile
    // before the object is deactivated. Types other than Character and Sand show no particles.
    if (particles) particles->transform().SetParent(nullptr, true);
  }
  if (!particles) return;
  if (!IsZero(position)) particles->transform().SetPosition(position);
  particles->gameObject().SetActive(true);
  particles->Play();
}

void Projectile::EndFlight(bool struck) {
  // The first ending wins: a later call finds isFlying clear and cannot start a second CleanUp.
  if (!isFlying) return;
  PlayAudio();
  isFlying = false;
  // After a hit the time scale is left alone, so a running slow-motion ramp can play out over the
  // impact.
  if (!struck) world().time().timeScale = 1;
  StartCoroutine(CleanUp(struck));
}

void Projectile::PlayAudio() {
  PlayOnce(audioSource.get(), hitArrow);
  if (VibrationManager* vibration = VibrationManager::instance()) {
    vibration->HapticFeedback(platform::HapticPreset::RigidImpact);
  }
}

void Projectile::SwitchTurn() {
  // The flag lets the turn pass once per flight; CleanUp clears it when the projectile is done.
  if (switchedTurn) return;
  switchedTurn = true;
  world().time().timeScale = 1;
  if (ClashMatch* match = ClashMatch::Of(world())) match->SwitchArchersTurn();
}

// With the default delays, a miss passes the turn 0.25 s after the end of the flight and
// deactivates the object 1 s later. The resets have to come before SetActive(false), which ends
// the routine.
platform::Routine Projectile::CleanUp(bool struck) {
  if (!struck) RestSloMoCam();
  co_await platform::WaitForSeconds{camDeactivateDelay};
  if (struck) {
    // The struck archer hands the turn on once it stands, or the match ends.
    Switch(launchCamera(), false);
    switchedTurn = false;
    co_return;
  }
  SwitchTurn();
  co_await platform::WaitForSeconds{arrowDeactivateDelay};
  Switch(launchCamera(), false);
  if (platform::ParticleSystem* particles = hitParticlesOnHitGround.get()) {
    particles->transform().SetParent(&transform(), false);
    particles->transform().SetLocalPosition({0, 0, 0});
  }
  hitPoint = Vec3(0, 0, 0);
  isPlayer = false;
  shouldSloMo = false;
  switchedTurn = false;
  gameObject().SetActive(false);  // back to the pool; this ends the routine
}
