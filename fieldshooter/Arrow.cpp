/*
 * Flies an arrow along an arc by advancing a progress value from 0 to 1, then ends the flight on a
 * hit or a timeout. ShootArc resets the flight state and starts the timeout; both endings go
 * through EndFlight, which starts Land to wind down the camera, the player and the object. The
 * isFlying flag guards it all: once it is cleared, Update and the trigger do nothing until the
 * next shot.
 */
#include "fieldshooter/Arrow.h"

#include <algorithm>
#include <numbers>

#include "fieldshooter/NPCShooter.h"
#include "fieldshooter/Player.h"
#include "platform/audio/AudioSource.h"
#include "platform/object/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailRenderer.h"
#include "platform/runtime/World.h"

using platform::Vec3;

namespace {
constexpr float kMinTurnStep = 0.01f;  // shorter steps keep the arrow's heading
}

void Arrow::ShootArc(const Vec3& from, const Vec3& to, Player* shooter) {
  if (shooter) {
    player = shooter;
    if (platform::Camera* camera = arrowCam.get()) camera->SetEnabled(true);
  }
  startPoint = from;
  targetPoint = to;
  // Detached so the arrow no longer follows whatever held it while it was drawn.
  transform().SetParent(nullptr);
  transform().SetPosition(from);
  // Identical points give no direction to look in.
  if (glm::length(to - from) > 1e-5f) transform().LookAt(to);
  if (platform::TrailRenderer* trail = trailRenderer.get()) {
    // Clearing after the jump to the start keeps the trail from streaking across from the old
    // place.
    trail->Clear();
    trail->emitting = true;
  }
  isFlying = true;
  resetCam = false;
  flightProgress = 0;
  totalDistance = glm::length(to - from);
  lastPosition = from;
  gameObject().SetActive(true);
  // A timeout left from an earlier shot would otherwise cut this flight short.
  StopCoroutine(timeout_);
  timeout_ = StartCoroutine(FlightTimeout());
}

platform::Routine Arrow::FlightTimeout() {
  co_await platform::WaitForSeconds{kFlightTimeout};
  if (isFlying) EndFlight(false, false);
}

void Arrow::Update() {
  if (!isFlying) return;
  const float deltaTime = world().time().deltaTime;
  // Speed is measured along the straight line, not the arc: at speed 10 over a distance of 20, a
  // 0.02 s frame adds 0.01. A zero distance finishes at once.
  const float step = totalDistance > 0 ? deltaTime * speed / totalDistance : 1;
  flightProgress = std::clamp(flightProgress + step, 0.0f, 1.0f);
  // The sine is 0 at both ends and 1 halfway, so an arcHeight of 2 lifts the arrow 2 above the
  // line at progress 0.5.
  const Vec3 position = glm::mix(startPoint, targetPoint, flightProgress) +
                        platform::math::Up() * (arcHeight * std::sin(flightProgress * std::numbers::pi_v<float>));
  transform().SetPosition(position);
  if (glm::length(position - lastPosition) > kMinTurnStep) {
    transform().SetRotation(platform::math::LookRotation(glm::normalize(position - lastPosition)));
  }
  lastPosition = position;
  if (arrowVisual) arrowVisual->Rotate({0, 0, arrowRotationValue * deltaTime});
}

void Arrow::OnTriggerEnter(platform::Collider& other) {
  if (!isFlying) return;
  const platform::GameObject& hit = other.gameObject();
  const bool enemy = hit.CompareTag(kEnemyTag);
  // Anything with another tag is ignored and the arrow flies on.
  if (!enemy && !hit.CompareTag(kGroundTag) && !hit.CompareTag(kPropTag)) return;
  bool struck = false;
  // An enemy's arrow plays the scenery particles whatever it touched and never kills; only a
  // player's arrow goes on to the shooter lookup.
  if (!player || !enemy) {
    PlayParticles(0);
  } else if (NPCShooter* shooter = hit.GetComponentInParent<NPCShooter>()) {
    struck = true;
    resetCam = true;
    // Detached before Die, which may attach the arrow to the dying body and would carry the camera
    // along.
    if (platform::Camera* camera = arrowCam.get()) camera->transform().SetParent(nullptr);
    shooter->Die(*this);
    PlayParticles(1);
  }
  EndFlight(true, struck);
}

void Arrow::PlayParticles(std::size_t which) {
  if (platform::ParticleSystem* particles = hitParticles[which].get()) particles->Play();
}

void Arrow::EndFlight(bool withDelay, bool hitEnemy) {
  if (platform::AudioSource* source = audioSource.get()) source->PlayOneShot(hitArrow);
  // Cleared at once so that a second contact cannot end the same flight twice.
  isFlying = false;
  StopCoroutine(timeout_);
  if (platform::TrailRenderer* trail = trailRenderer.get()) trail->emitting = false;
  StartCoroutine(Land(withDelay, hitEnemy));
}

platform::Routine Arrow::Land(bool withDelay, bool hitEnemy) {
  if (Player* shooter = player.get()) {
    shooter->ArrowHitStatus(hitEnemy);
    // With the default delays a player's arrow that hit something stays 1 + 2 = 3 s, while an
    // enemy's stays 2 s.
    if (withDelay) co_await platform::WaitForSeconds{camDeactivateDelay};
    if (platform::Camera* camera = arrowCam.get()) camera->SetEnabled(false);
    shooter->OnArrowLanded();
    player = nullptr;
  }
  co_await platform::WaitForSeconds{arrowDeactivateDelay};
  // The camera was detached only on a kill, and it goes back to its mount here, ready for the
  // arrow's next use.
  if (resetCam && arrowCamPoint) {
    if (platform::Camera* camera = arrowCam.get()) {
      camera->transform().SetParent(arrowCamPoint, false);
      camera->transform().SetLocalPosition({0, 0, 0});
      camera->transform().SetLocalRotation(platform::math::Identity());
    }
  }
  gameObject().SetActive(false);
}
