#include "app/bots/ClassicBot.h"

#include <cmath>

#include "classic/BowArrowControllerHandler.h"
#include "classic/ComponentInterface.h"
#include "classic/Controller.h"
#include "classic/IBreakable.h"
#include "classic/IHittable.h"
#include "core/StringsScript.h"
#include "engine/input/ScriptedInput.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/runtime/World.h"

namespace app {

using platform::Vec2;
using platform::Vec3;

namespace {

constexpr int kSteadyFramesToRelease = 4;
constexpr float kMovedMetres = 0.001f;
constexpr float kMoverReleaseMetres = 0.25f;
constexpr float kReachDegrees = 95;  // the bow's and the camera's turning limits together, less a margin

// Yaw and pitch of a direction, in degrees.
Vec2 Angles(const Vec3& direction) {
  const Vec3 d = glm::normalize(direction);
  return {std::atan2(d.x, d.z) * platform::math::kRad2Deg, std::asin(d.y) * platform::math::kRad2Deg};
}

int ValueOf(const platform::GameObject& object) {
  if (auto* target = GetComponentInterface<IHittable>(object)) return target->GetValue();
  if (auto* fruit = GetComponentInterface<IBreakable>(object)) return fruit->GetValue();
  return -1;
}

}  // namespace

BowArrowControllerHandler* ClassicBot::FindAim(platform::World& world) {
  if (!aim_ || !aim_->gameObject().activeInHierarchy()) aim_ = world.FindObjectOfType<BowArrowControllerHandler>();
  return aim_.get();
}

void ClassicBot::BeforeFrame(platform::World& world) {
  auto* aim = FindAim(world);
  if (!aim || StringsScript::classicModeState() != ClassicModeState::Play) return;
  switch (phase_) {
    case Phase::Idle:
      if (!aim->IsBowPulled && !touchBlocker_.Find(world, kTouchBlocker) && input_.idle()) StartShot(world, *aim);
      return;
    case Phase::Drawing:
      if (aim->canShootArrow) phase_ = Phase::Aiming;
      else if (!aim->IsBowPulled && input_.idle()) CancelShot();  // the press was not taken, or the draw was cancelled
      return;
    case Phase::Aiming: Steer(*aim); return;
  }
}

// With nothing in sight (pop-up targets all down) the bow is drawn anyway, to be ready when one
// rises: the draw timer gives seconds, a rising target stays up for less than a draw takes.
void ClassicBot::StartShot(platform::World& world, BowArrowControllerHandler& aim) {
  if (!PickTarget(world, aim)) picked_ = {};
  finger_ = kPressPoint;
  input_.Press(0, finger_);
  phase_ = Phase::Drawing;
  steadyFrames_ = 0;
}

// Lifts the finger, so that the next shot starts with a fresh press.
void ClassicBot::CancelShot() {
  input_.Release(0);
  phase_ = Phase::Idle;
}

// The bow keeps turning while the finger is held away from the filtered touch point, faster the
// farther it is: hold the finger off by an amount that shrinks with the remaining error.
void ClassicBot::Steer(BowArrowControllerHandler& aim) {
  if (!aim.IsBowPulled) {  // released by the draw timer
    phase_ = Phase::Idle;
    return;
  }
  // A pick that went down or behind scenery is swapped for the best one in sight now; with
  // none in sight the bow is held where it is.
  if (!InSight(aim, picked_.get()) && !PickTarget(aim.world(), aim)) {
    steadyFrames_ = 0;
    return;
  }
  FollowPick();
  const platform::Transform& origin = aim.ShootOrigin->transform();
  const Vec2 error = Angles(aimPoint_ - origin.position()) - Angles(origin.forward());
  const bool onTarget = std::abs(error.x) < kAimToleranceDegrees && std::abs(error.y) < kAimToleranceDegrees;
  steadyFrames_ = onTarget ? steadyFrames_ + 1 : 0;
  if (steadyFrames_ >= kSteadyFramesToRelease || (pickMoves_ && SightMeetsPick(aim))) {
    input_.Release(0);
    ++shotsFired_;
    phase_ = Phase::Idle;
    return;
  }
  const Vec2 offset = glm::clamp(error * kPixelsPerDegree, Vec2(-kMaxOffsetPixels), Vec2(kMaxOffsetPixels));
  const Vec2 wanted = onTarget ? aim.touchLerpPosition : aim.touchLerpPosition + offset;
  if (glm::distance(wanted, finger_) < 0.5f) return;
  finger_ = wanted;
  input_.MoveTo(0, finger_);
}

// A moving pick is aimed at where it is now; a target stops where it is when the arrow leaves.
// Called with a pick in sight.
void ClassicBot::FollowPick() {
  const Vec3 centre = picked_->bounds().center;
  if (glm::distance(centre, aimPoint_) > kMovedMetres) pickMoves_ = true;
  aimPoint_ = centre;
}

// The collider that the line from the bow along `direction` meets first, as the release's ray
// walk sees it; none when the line meets nothing.
const platform::Collider* ClassicBot::FirstAlong(const BowArrowControllerHandler& aim, const Vec3& direction,
                                                 Vec3& point) const {
  platform::RaycastHit hit;
  auto& physics = aim.world().Get<platform::Physics>();
  if (!physics.Raycast(aim.ShootOrigin->transform().position(), direction, hit, aim.shootRange,
                       aim.DetectableLayersForArrow)) {
    return nullptr;
  }
  point = hit.point;
  return hit.collider.get();
}

// The bow cannot settle on a mover: it lets go as soon as the line of sight crosses the pick near
// its centre.
bool ClassicBot::SightMeetsPick(const BowArrowControllerHandler& aim) const {
  Vec3 point;
  return FirstAlong(aim, aim.ShootOrigin->transform().forward(), point) == picked_.get() &&
         glm::distance(point, aimPoint_) < kMoverReleaseMetres;
}

// Whether the line from the bow to the collider's centre meets that collider first.
bool ClassicBot::InSight(const BowArrowControllerHandler& aim, const platform::Collider* collider) const {
  if (!collider || !collider->enabled()) return false;
  Vec3 point;
  return FirstAlong(aim, collider->bounds().center - aim.ShootOrigin->transform().position(), point) == collider;
}

// The most valuable target or fruit whose centre the line of sight can reach first.
bool ClassicBot::PickTarget(platform::World& world, const BowArrowControllerHandler& aim) {
  const platform::GameObject* originObject = aim.ShootOrigin.get();
  if (!originObject) return false;
  const Vec3 origin = originObject->transform().position();
  int best = -1;
  world.FindObjectsOfType(colliders_);
  for (platform::Collider* collider : colliders_) {
    const platform::GameObject& object = collider->gameObject();
    const int value = ValueOf(object);
    if (value <= best) continue;
    const Vec3 centre = collider->bounds().center;
    const Vec2 turn = Angles(centre - origin) - Angles(originObject->transform().forward());
    if (std::abs(turn.x) > kReachDegrees || std::abs(turn.y) > kReachDegrees) continue;
    if (!InSight(aim, collider)) continue;
    best = value;
    aimPoint_ = centre;
    picked_ = platform::Ref<platform::Collider>(*collider);
  }
  pickMoves_ = false;
  return best >= 0;
}

}  // namespace app
