/*
 * Carries an arrow from release to impact. Shoot records the aim and the objects found at release,
 * detaches the arrow and fixes its speed; Update then moves it towards AimPoint while isShot is
 * set. On arrival the interface found on the reached object picks the handler, which lets the
 * target react, raises the events and reports points. EndFlight clears isShot, which stops the
 * movement. The rest pose taken before the first shot lets the same arrow be fired again.
 */
#include "classic/Arrow.h"

#include "classic/ArrowCamera.h"
#include "classic/AutoRotater.h"
#include "classic/ClassicRunState.h"
#include "classic/ComponentInterface.h"
#include "classic/IBreakable.h"
#include "classic/IHittable.h"
#include "classic/IMissObject.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/World.h"

namespace VadazizEvuvod {

using platform::GameObject;
using platform::Vec2;
using platform::Vec3;

namespace {

constexpr float kShootVolume = 0.35f;

}  // namespace

// Built inactive, so the room is taken here rather than on its first shot.
Arrow::Arrow() { detectedTargets.reserve(kTargetObjectsPerShot); }

// Hangs the skin under arrowParent with a neutral local pose, so it sits exactly where the parent
// does. Without a parent only the references change.
void Arrow::SetArrowSkin(ArrowType type, GameObject& skin) {
  arrowType = type;
  currentArrowSkin = skin;
  if (GameObject* parent = arrowParent.get()) {
    skin.transform().SetParent(&parent->transform(), false);
    skin.transform().SetLocalPosition({0, 0, 0});
    skin.transform().SetLocalRotation(platform::math::Identity());
    skin.transform().SetLocalScale({1, 1, 1});
  }
  // A skin without an Animator leaves arrowAnimation as it was.
  if (auto* animator = skin.GetComponentInChildren<platform::Animator>(true)) arrowAnimation = *animator;
}

void Arrow::Shoot(const Vec3& targetPosition, std::span<const TargetObject> targets,
                  platform::Ref<platform::Collider> releaseCollider, bool windEnabled) {
  // This must come before Leave: the holder and the local pose can only be read while the arrow
  // still hangs on the bow.
  if (fired_) ReturnToRest();
  else CaptureRest();
  fired_ = true;

  hitCollider = std::move(releaseCollider);
  // The span is copied, so the caller may clear or refill its own list while the arrow is flying.
  detectedTargets.assign(targets.begin(), targets.end());
  hasWindFactor = windEnabled;
  target = targetPosition;
  currentTarget = 0;
  isShot = true;
  gameObject().SetActive(true);
  Leave();
  EnableCamera(true);

  PlayOnce(shootSound, kShootVolume);

  // One wind entry is picked per shot and kept for the whole flight; it shifts the target along
  // world x and y only.
  const Vec2 wind = hasWindFactor ? GetWindFactor() : Vec2(0, 0);
  currentWind = Vec3(wind.x, wind.y, 0);
  adjustedTarget = target + currentWind;

  const Vec3 position = transform().position();
  endDistance = glm::distance(position, target);
  // The speed aims at an arrival after ReachingTime seconds, within the two limits: 40 units at
  // the default 2 seconds ask for 20 units per second. The distance is measured to the target
  // without wind.
  arrowSpeed = platform::math::Clamp(endDistance / ReachingTime, minSpeed, maxSpeed);
  direction = adjustedTarget - position;
  // A direction of almost no length cannot be normalized, so the arrow then keeps the rotation it
  // has.
  if (glm::length2(direction) >= 1e-10f) {
    transform().SetRotation(platform::math::LookRotation(glm::normalize(direction)));
  }
}

// The arrow waits on the bow; once fired it leaves the bow's hierarchy so the bow can turn back.
void Arrow::CaptureRest() {
  platform::Transform& own = transform();
  // An arrow without a parent leaves the holder empty, and ReturnToRest then skips the
  // reparenting.
  if (platform::Transform* holder = own.parent()) rest_.holder = holder->gameObject();
  rest_.localPosition = own.localPosition();
  rest_.localRotation = own.localRotation();
  if (GameObject* visual = arrow.get()) {
    rest_.visualLocalPosition = visual->transform().localPosition();
    rest_.visualLocalRotation = visual->transform().localRotation();
  }
  if (platform::Rigidbody* body = rigidBodyChildObj.get()) {
    rest_.childLocalPosition = body->transform().localPosition();
    rest_.childLocalRotation = body->transform().localRotation();
  }
}

// Only the tutorial fires an arrow twice: bring back what the last flight moved away.
void Arrow::ReturnToRest() {
  platform::Transform& own = transform();
  // The parent comes first, because the stored position and rotation are local to it.
  if (GameObject* holder = rest_.holder.get()) own.SetParent(&holder->transform(), false);
  own.SetLocalPosition(rest_.localPosition);
  own.SetLocalRotation(rest_.localRotation);
  if (GameObject* visual = arrow.get()) {
    visual->transform().SetParent(&own, false);
    visual->transform().SetLocalPosition(rest_.visualLocalPosition);
    visual->transform().SetLocalRotation(rest_.visualLocalRotation);
  }
  if (platform::Rigidbody* body = rigidBodyChildObj.get()) {
    // PushVisualChild left this body to the simulation; it must be kinematic again before it is
    // placed, or physics would go on moving it.
    body->SetIsKinematic(true);
    body->transform().SetLocalPosition(rest_.childLocalPosition);
    body->transform().SetLocalRotation(rest_.childLocalRotation);
  }
  // The camera may still be in its arrival state from the last flight, drifting to its resting
  // point or looking at the pushed child.
  if (ArrowCamera* camera = arrowCamScript.get()) {
    camera->isArrowReached = false;
    camera->LookAtTarget(CamLookAtTarget::OnHitObj);
  }
  // Undoes EndFlight, which stopped the spinning and hid the trail.
  TurnOffArrow(false);
  if (GameObject* trail = particles.get()) trail->SetActive(true);
  colliderInUse = false;
}

void Arrow::Leave() { transform().SetParent(nullptr, true); }

void Arrow::Update() {
  if (!isShot) return;
  const Vec3 aim = AimPoint();
  platform::Transform& own = transform();
  // MoveTowards does not step past the aim, so a long frame cannot carry the arrow beyond it. At
  // 20 units per second a 0.02 second frame moves it 0.4 units.
  own.SetPosition(platform::math::MoveTowards(own.position(), aim, arrowSpeed * world().time().deltaTime));
  if (glm::distance(own.position(), aim) > kArrivalDistance) return;
  Arrive();
}

// Wind moves only shots that pass through no detected object.
Vec3 Arrow::AimPoint() const {
  // With a list, currentTarget must stay below its size; OnArrowHitBreakableCall keeps to this by
  // ending the flight once the index reaches the end.
  if (detectedTargets.empty()) return adjustedTarget;
  return detectedTargets[static_cast<std::size_t>(currentTarget)].hitPoint;
}

void Arrow::Arrive() {
  // An arrow with a list asks the entry it has just reached; one without asks the collider given
  // at release.
  const platform::Collider* reached = detectedTargets.empty()
                                          ? hitCollider.get()
                                          : detectedTargets[static_cast<std::size_t>(currentTarget)].hitObject.get();
  const GameObject* reachedObject = reached ? &reached->gameObject() : nullptr;
  hitObj = reachedObject ? GetComponentInterface<IHittable>(*reachedObject) : nullptr;
  missObj = reachedObject ? GetComponentInterface<IMissObject>(*reachedObject) : nullptr;
  breakableObj = reachedObject ? GetComponentInterface<IBreakable>(*reachedObject) : nullptr;
  colliderInUse = true;
  // The order settles objects that carry several interfaces: hittable wins over miss object, and
  // miss object over breakable.
  if (hitObj) OnArrowHitCall();
  else if (missObj) OnArrowMissedCall();
  else if (breakableObj) OnArrowHitBreakableCall();
}

void Arrow::OnArrowHitCall() {
  if (platform::Animator* animation = arrowAnimation.get()) animation->SetTrigger("Hit");
  PlayOnce(hitSound, 1);
  // The visual arrow's transform is handed over when there is one, otherwise the arrow's own.
  hitObj->Hit(cameraObject(), arrow ? arrow->transform() : transform(), *this);
  // The value is read after Hit, so the reward and the score both use what the target reports once
  // it has reacted.
  const int points = hitObj->GetValue();
  OnArrowHitReward.Invoke(points);
  ReportScore(points);
  OnArrowHit.Invoke();
  // Lets the arrow camera start easing to its resting point.
  if (ArrowCamera* camera = arrowCamScript.get()) camera->isArrowReached = true;
  EndFlight();
}

// A miss brings no reward and no score; the object's reaction runs before the event is raised.
void Arrow::OnArrowMissedCall() {
  PlayOnce(hitSoundMiss, 1);
  missObj->Hit(*this, cameraObject());
  OnArrowMiss.Invoke();
  EndFlight();
}

void Arrow::OnArrowHitBreakableCall() {
  PlayOnce(hitSoundfruit, 1);
  breakableObj->Smash(*this, cameraObject());
  const int points = breakableObj->GetValue();
  OnArrowHitReward.Invoke(points);
  ReportScore(points);
  // With two breakables and a board listed, the smashes move the index to 1 and then 2, and the
  // board is handled by OnArrowHitCall. With two breakables alone, the second smash makes the
  // index 2, equal to the size, so the flight ends here and counts as a hit.
  ++currentTarget;
  if (static_cast<std::size_t>(currentTarget) < detectedTargets.size()) return;
  detectedTargets.clear();
  OnArrowHit.Invoke();
  EndFlight();
}

// Zero and negative values are not reported; the position sent is where the arrow is at the
// impact.
void Arrow::ReportScore(int points) {
  if (points > 0) ClassicRunState::Current().scoredHit.Invoke(points, transform().position());
}

void Arrow::EndFlight() {
  TurnOffArrow(true);
  if (GameObject* trail = particles.get()) trail->SetActive(false);
  isShot = false;
}

// Turns the camera to the pushed child, which now moves apart from the arrow.
void Arrow::OnArrowMissMechanism() {
  if (ArrowCamera* camera = arrowCam.get()) camera->camLookAtTarget = CamLookAtTarget::OnMissObj;
  PushVisualChild();
}

// Gives the same push as a miss, but the camera stays on the arrow itself.
void Arrow::OnFruitSmashedMechanism() {
  PushVisualChild();
  if (ArrowCamera* camera = arrowCam.get()) camera->camLookAtTarget = CamLookAtTarget::OnHitObj;
}

void Arrow::ChangeCamTarget() {
  if (ArrowCamera* camera = arrowCam.get()) camera->camLookAtTarget = CamLookAtTarget::OnMissObj;
}

// The visual child rides the flight as a kinematic body; the push hands it to the simulation.
void Arrow::PushVisualChild() {
  platform::Rigidbody* body = rigidBodyChildObj.get();
  if (!body) return;
  // Forces do not move a kinematic body, so this has to be switched off before the impulse is
  // added.
  body->SetIsKinematic(false);
  body->AddForce(transform().forward() * kImpactImpulse, platform::ForceMode::Impulse);
}

void Arrow::EnableCamera(bool enable) {
  if (GameObject* holder = cameraHolder.get()) holder->SetActive(enable);
}

void Arrow::PlaySoundMiss() { PlayOnce(hitSoundMiss, 1); }

// Off stops only the spinning; the arrow object stays active and visible.
void Arrow::TurnOffArrow(bool off) {
  if (AutoRotater* rotater = autoRotater.get()) rotater->SetEnabled(!off);
}

Vec2 Arrow::GetWindFactor() {
  if (windFactor.empty()) return {0, 0};
  // The index stays inside the list only because Range leaves out its upper bound.
  return windFactor[static_cast<std::size_t>(world().random().Range(0, static_cast<int>(windFactor.size())))];
}

void Arrow::PlayOnce(const platform::AudioClipPtr& clip, float volume) {
  platform::AudioSource* source = audioSource.get();
  if (!source) return;
  // The volume belongs to the shared source, so each call sets it; otherwise the quiet 0.35 of the
  // shot would carry over to the impact sound.
  source->SetVolume(volume);
  if (clip) source->PlayOneShot(clip);
}

}  // namespace VadazizEvuvod
