/*
 * Runs a four-phase loop, advanced once per frame: Idle presses on a target, Drawing waits for the
 * aim pose, Aiming drags and finally lifts, Flying waits until the player may shoot again.
 * PickTarget chooses the archer, and Aim turns the angle left to it into finger movement. Nothing
 * advances while scripted input is still pending, so each decision sees the effect of the previous
 * touch.
 */
#include "app/bots/FieldShooterBot.h"

#include <algorithm>
#include <cmath>

#include "content/fieldshooter/FieldShooterScenes.h"
#include "engine/input/ScriptedInput.h"
#include "fieldshooter/NPCShooter.h"
#include "fieldshooter/Playable2.h"
#include "fieldshooter/Player.h"
#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/render/Camera.h"
#include "platform/runtime/World.h"

namespace app {
namespace {

constexpr platform::Vec3 kChest{0, 0.35f, 0};  // above the hips

// Null both when no object has the name and when it lacks the component, so one check covers both.
template <typename T>
T* Named(platform::World& world, const char* name) {
  platform::GameObject* object = world.Find(name);
  return object ? object->GetComponent<T>() : nullptr;
}

// The yaw and pitch (degrees, pitch down positive) that look from `from` at `to`.
platform::Vec2 AnglesTowards(const platform::Vec3& from, const platform::Vec3& to) {
  // Straight along +x gives yaw 90, pitch 0; a higher target gives negative pitch. The clamp keeps
  // rounding in the normalized y from making asin return NaN.
  const platform::Vec3 d = glm::normalize(to - from);
  return {glm::degrees(std::atan2(d.x, d.z)), -glm::degrees(std::asin(std::clamp(d.y, -1.0f, 1.0f)))};
}

}  // namespace

bool FieldShooterBot::BeforeFrame(platform::World& world) {
  if (!world.FindLoadedScene(content::field::kFieldShooterSceneIndex)) return false;
  Player* player = Named<Player>(world, content::field::names::kPlayer);
  Playable2* game = Named<Playable2>(world, content::field::names::kGame);
  if (!player || !game || !input_.idle()) return true;
  // Read before the activation check, so the result is still picked up once the player is
  // deactivated.
  won_ = game->won();
  if (!player->isActivated) return true;
  played_ = true;
  switch (phase_) {
    case Phase::Idle:
      if (!player->canShoot) break;
      target_ = PickTarget(*game);
      if (!target_) break;
      finger_ = kPressPoint;
      input_.Press(0, finger_);
      steadyFrames_ = 0;
      phase_ = Phase::Drawing;
      break;
    case Phase::Drawing:
      if (player->aim.isAiming) phase_ = Phase::Aiming;
      break;
    case Phase::Aiming: Aim(world, *player); break;
    case Phase::Flying:
      if (player->canShoot) phase_ = Phase::Idle;
      break;
  }
  return true;
}

// Takes the first match in list order, not the nearest; null when nobody is left.
NPCShooter* FieldShooterBot::PickTarget(const Playable2& game) const {
  for (const auto& shooter : game.npcShooters) {
    NPCShooter* candidate = shooter.get();
    if (candidate && candidate->currentState != NPCState::Dead && candidate->gameObject().activeInHierarchy()) {
      return candidate;
    }
  }
  return nullptr;
}

void FieldShooterBot::Aim(platform::World& world, Player& player) {
  NPCShooter* target = target_.get();
  platform::Camera* camera = player.aimCamera.get();
  // A lost target is replaced without lifting the finger. With no replacement or no camera, the
  // finger lifts and the shot is not counted. BeforeFrame has already found the game this frame,
  // which the dereference relies on.
  if (!target || !camera || !target->armature || target->currentState == NPCState::Dead) {
    target_ = target = PickTarget(*Named<Playable2>(world, content::field::names::kGame));
    if (!target || !camera) {
      input_.Release(0);
      phase_ = Phase::Idle;
      return;
    }
  }
  const platform::Transform& view = camera->transform();
  const platform::Vec2 wanted = AnglesTowards(view.position(), target->armature->position() + kChest);
  // Steering measures from the rotation already asked for, the release test from the one reached;
  // steering by the latter would ask again for turns still under way. Wrapping takes the short way
  // round: 350 degrees becomes -10.
  const platform::Vec2 toTarget{platform::math::WrapAngle(wanted.x - player.aim.targetRotation.x),
                                platform::math::WrapAngle(wanted.y - player.aim.targetRotation.y)};
  const platform::Vec2 settling{platform::math::WrapAngle(wanted.x - player.aim.currentRotation.x),
                                platform::math::WrapAngle(wanted.y - player.aim.currentRotation.y)};
  platform::RaycastHit hit;
  const bool onTarget = world.Get<platform::Physics>().Raycast(view.position(), view.forward(), hit, player.aimDistance,
                                                               platform::kDefaultRaycastLayers,
                                                               platform::QueryTriggerInteraction::Ignore) &&
                        hit.collider && hit.collider->gameObject().GetComponentInParent<NPCShooter>() == target;
  // Hitting the body is not enough: both angles must also be within tolerance, and one bad frame
  // restarts the count.
  steadyFrames_ =
      onTarget && std::max(std::abs(settling.x), std::abs(settling.y)) < kSettledDegrees ? steadyFrames_ + 1 : 0;
  if (steadyFrames_ >= kSteadyFramesToRelease) {
    input_.Release(0);
    ++shotsFired_;
    phase_ = Phase::Flying;
    return;
  }
  // Yaw follows the pointer's x; pitch goes against its y.
  const float degreesPerPixel = platform::Input::kPointerAxisSensitivity * player.aim.rotationSpeed;
  // If a pixel turned 0.1 degrees, 12 degrees would need 120 pixels: 60 go now, the rest is worked
  // out afresh next frame.
  const platform::Vec2 step{std::clamp(toTarget.x / degreesPerPixel, -kMaxStepPixels, kMaxStepPixels),
                            std::clamp(-toTarget.y / degreesPerPixel, -kMaxStepPixels, kMaxStepPixels)};
  if (std::abs(step.x) < 0.5f && std::abs(step.y) < 0.5f) return;
  finger_ += step;
  input_.MoveTo(0, finger_);
}

}  // namespace app
