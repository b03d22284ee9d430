// A clash projectile in flight: a rigid body thrown from a launch point under the engine's
// gravity, its nose kept along its velocity and its mesh spinning. Its trigger wakes a moment
// after the launch (so it cannot strike the shooter), then the first hittable collider it meets
// ends the flight: a body part takes the weapon's damage and keeps the projectile stuck in it;
// anything else is a landing on sand or water that hands the turn on and returns the projectile
// to its pool. A flight past maxFlightTime is a miss where it is. Kinds differ in their spin.
#pragma once

#include <array>

#include "core/ClashObjectType.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Ref.h"
#include "platform/math/Math.h"
#include "platform/object/Component.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/RaycastHit.h"

class BodyPartHit;
class EnvObjectHit;

namespace platform {
class AudioSource;
class Collider;
class ParticleSystem;
class Rigidbody;
class VirtualCamera;
}  // namespace platform

class Projectile : public platform::Component {
 public:
  static constexpr float kTriggerWakeTime = 0.5f;  // flight time before the trigger can strike
  static constexpr float kMinFlightSpeedSquared = 0.01f;

  // --- physics ---------------------------------------------------------------------------
  platform::Ref<platform::Collider> m_collider;  // the trigger
  platform::Ref<platform::Rigidbody> m_rigidbody;

  // --- presentation ----------------------------------------------------------------------
  platform::Ref<platform::GameObject> arrowTrail;
  std::array<platform::Ref<platform::VirtualCamera>, 2> arrowCams;  // [0] the opponent's shots, [1] the player's
  platform::Ref<platform::VirtualCamera> sloMoCam;
  platform::Ref<platform::GameObject> projectileMesh;
  float arrowRotationValue = 1000;  // mesh spin, degrees per second
  platform::Ref<platform::ParticleSystem> hitParticlesOnHitGround;
  platform::Ref<platform::ParticleSystem> hitParticlesOnHitBodyPart;
  platform::Ref<platform::AudioSource> audioSource;
  platform::AudioClipPtr hitArrow;
  platform::AudioClipPtr inAirSfx;
  platform::AudioClipPtr sloMoSfx;

  // --- flight ----------------------------------------------------------------------------
  bool isPlayer = false;
  bool isFlying = false;
  float speed = 1.2f;  // rate of the flight clock against game time
  float flightTime = 0;
  float maxFlightTime = 5;
  bool shouldSloMo = false;
  bool switchedTurn = false;
  float damageValue = 0;

  // --- impact ----------------------------------------------------------------------------
  platform::LayerMask hittableLayer;
  platform::Ref<platform::GameObject> raycastOrigin;  // at the tip, looking along the flight
  float range = 1;                                    // length of the tip ray
  platform::RaycastHit hit;
  platform::Ref<BodyPartHit> bodyPartHit;
  platform::Ref<EnvObjectHit> envObjectHit;
  bool isHit = false;
  platform::Vec3 hitPoint{0, 0, 0};  // zero: the tip ray found nothing
  platform::Vec3 hitPosition{0, 0, 0};

  // --- timing ----------------------------------------------------------------------------
  float camDeactivateDelay = 0.25f;
  float arrowDeactivateDelay = 1;

  virtual void ShootArc(platform::Transform& spawnPoint, float shootPower, float damage, bool sloMo, bool player);
  // Spins the mesh about the kind's axis (an arrow rolls about its own forward axis).
  virtual void RotateProjectile();

  void SwitchTurn();
  void EndFlight(bool struck);
  void OnPlayerHit(const platform::Vec3& point, float damage);
  void OnObjectHit(ClashObjectType type, const platform::Vec3& point);
  void OnHitShowParticleEffects(ClashObjectType type, const platform::Vec3& position);
  void PlayAudio();

 protected:
  void Awake() override;
  void Update() override;
  void FixedUpdate() override;
  void OnTriggerEnter(platform::Collider& other) override;

  // Spins the mesh about one of its own axes by arrowRotationValue, on real time.
  void SpinMesh(const platform::Vec3& localAxis);

 private:
  static bool IsZero(const platform::Vec3& point) { return glm::length2(point) < 1e-10f; }

  void WakeTrigger();
  // The end of the physical flight: no trail, no trigger, no more motion.
  void Halt();
  platform::Routine CleanUp(bool struck);
  platform::VirtualCamera* launchCamera() const;
  // Puts the slow-motion view back on the projectile, switched off, as authored.
  void RestSloMoCam();

  int launchCamera_ = 0;  // the follow view enabled at launch
  bool triggerAwake_ = false;
  // Where the slow-motion view rests on the projectile, as authored.
  platform::Vec3 sloMoCamLocalPosition_{0, 0, 0};
  platform::Quat sloMoCamLocalRotation_{1, 0, 0, 0};
  platform::Ref<platform::GameObject> sloMoCamLookAt_;
};
