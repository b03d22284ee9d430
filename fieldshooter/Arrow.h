// One pooled arc arrow of the field shooter, the player's or an enemy's: it flies a sine arc from
// where it was shot to its target point, spinning, and hangs there until it touches something
// tagged "Ground", "Prop" or "Enemy" or its 2 s flight timeout ends the flight. A player's arrow
// takes the view with it (its follow camera), reports a kill when it strikes an enemy, shows the
// hit comment and tells the player when it has landed; every arrow goes back to the pool after.
#pragma once

#include <array>

#include "platform/audio/AudioClip.h"
#include "platform/core/Ref.h"
#include "platform/math/Math.h"
#include "platform/object/Component.h"

namespace platform {
class AudioSource;
class Camera;
class ParticleSystem;
class TrailRenderer;
}  // namespace platform

class Player;

class Arrow final : public platform::Component {
 public:
  static constexpr const char* kGroundTag = "Ground";
  static constexpr const char* kPropTag = "Prop";
  static constexpr const char* kEnemyTag = "Enemy";
  static constexpr float kFlightTimeout = 2;

  platform::Ref<platform::Camera> arrowCam;
  platform::Transform* arrowCamPoint = nullptr;
  platform::Transform* arrowVisual = nullptr;
  float arrowRotationValue = 1000;  // degrees per second
  platform::Ref<platform::TrailRenderer> trailRenderer;
  platform::Ref<Player> player;
  bool isFlying = false;
  bool resetCam = false;
  platform::Vec3 startPoint{0, 0, 0};
  platform::Vec3 targetPoint{0, 0, 0};
  platform::Vec3 lastPosition{0, 0, 0};
  float flightProgress = 0;
  float totalDistance = 0;
  float speed = 10;
  float arcHeight = 2;
  float camDeactivateDelay = 1;
  float arrowDeactivateDelay = 2;
  std::array<platform::Ref<platform::ParticleSystem>, 2> hitParticles;  // scenery, enemy
  platform::Ref<platform::AudioSource> audioSource;
  platform::AudioClipPtr hitArrow;

  // `shooter` is the player, or null for an enemy's arrow.
  void ShootArc(const platform::Vec3& from, const platform::Vec3& to, Player* shooter);
  void EndFlight(bool withDelay, bool hitEnemy);

 protected:
  void Update() override;
  void OnTriggerEnter(platform::Collider& other) override;

 private:
  platform::Routine FlightTimeout();
  platform::Routine Land(bool withDelay, bool hitEnemy);
  void PlayParticles(std::size_t which);

  platform::RoutineHandle timeout_;
};
