/*
 * Turns mouse presses into an aim pose, a shot and the way back. A press starts a Transition that
 * begins the aiming as its last step, and a release calls Shoot, which needs that aiming, and then
 * a Transition back. A shot clears canShoot, and presses and releases are ignored until
 * OnArrowLanded sets it again. Activate and Deactivate gate the whole Update, but a transition
 * already running carries on without it.
 */
#include "fieldshooter/Player.h"

#include <algorithm>

#include "core/pool/ObjectPooler.h"
#include "fieldshooter/Arrow.h"
#include "fieldshooter/Playable2.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/render/Camera.h"
#include "platform/runtime/World.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using platform::Vec3;

// The camera must stand in its idle pose by now, because every way back from aiming ends at these
// values.
void Player::Start() {
  if (platform::Camera* camera = aimCamera.get()) {
    camStartPos = camera->transform().position();
    camStartRot = camera->transform().rotation();
    camStartFOV = camera->fieldOfView;
  }
}

void Player::Activate() {
  isActivated = true;
  if (platform::GameObject* panel = defaultPanel.get()) panel->SetActive(true);
}

void Player::Update() {
  if (!isActivated) return;
  const platform::Input& input = world().Get<platform::Input>();
  if (canShoot) {
    if (input.GetMouseButtonDown(0)) AimTransition(true);
    if (input.GetMouseButtonUp(0)) {
      // Shoot comes first because AimTransition(false) ends the aiming it checks for. A release
      // that shoots nothing still sends the camera back.
      Shoot();
      AimTransition(false);
    }
  }
  if (platform::Camera* camera = aimCamera.get()) {
    aim.Update(camera->transform(), {input.GetAxis("Mouse X"), input.GetAxis("Mouse Y")}, input.GetMouseButton(0),
               world().time().deltaTime);
  }
}

void Player::AimTransition(bool enable) {
  // Only one transition may move the camera. The new one starts from wherever the old one left it,
  // so a quick release causes no jump.
  StopCoroutine(transition_);
  if (!enable) aim.End();
  transition_ = StartCoroutine(Transition(enable));
}

platform::Routine Player::Transition(bool enable) {
  platform::Camera* camera = aimCamera.get();
  platform::CanvasGroup* panel = aimPanel.get();
  // Without a camera or panel the aiming never begins here, so no arrow can be shot.
  if (!camera || !panel) co_return;
  platform::Transform& pose = camera->transform();
  const Vec3 fromPosition = pose.position();
  const platform::Quat fromRotation = pose.rotation();
  const float fromFieldOfView = camera->fieldOfView;
  const float fromAlpha = panel->alpha;
  // With no aim point the camera stays at its idle pose and only the field of view narrows.
  const Vec3 toPosition = enable && aimPoint ? aimPoint->position() : camStartPos;
  const platform::Quat toRotation = enable && aimPoint ? aimPoint->rotation() : camStartRot;
  const float toFieldOfView = enable ? kAimFieldOfView : camStartFOV;
  const float toAlpha = enable ? 1.0f : 0.0f;
  if (enable) {
    panel->gameObject().SetActive(true);
    if (platform::AudioSource* source = audioSource.get()) source->PlayOneShot(drawArrow);
  }
  // Halfway through 0.5 seconds t is 0.5, and a field of view going from 60 to 45 stands at 52.5.
  // A duration of zero skips the loop and its division.
  for (float elapsed = 0; elapsed < transitionDuration;) {
    const float t = std::clamp(elapsed / transitionDuration, 0.0f, 1.0f);
    pose.SetPositionAndRotation(glm::mix(fromPosition, toPosition, t),
                                platform::math::Nlerp(fromRotation, toRotation, t));
    camera->fieldOfView = fromFieldOfView + (toFieldOfView - fromFieldOfView) * t;
    panel->alpha = fromAlpha + (toAlpha - fromAlpha) * t;
    co_await platform::NextFrame{};
    elapsed += world().time().deltaTime;
  }
  // The loop's last t is below 1, so the exact end values are set here.
  pose.SetPositionAndRotation(toPosition, toRotation);
  camera->fieldOfView = toFieldOfView;
  panel->alpha = toAlpha;
  if (!enable) {
    panel->gameObject().SetActive(false);
    co_return;
  }
  if (platform::GameObject* idle = defaultPanel.get()) idle->SetActive(false);
  // Aiming begins from the finished pose, so letting go before the transition ends shoots nothing.
  aim.Begin(pose);
}

void Player::Shoot() {
  if (!canShoot || !aim.isAiming) return;
  ObjectPooler* pooler = objectPooler.get();
  platform::Camera* camera = aimCamera.get();
  // These early returns change no state: without an arrow from the pool, canShoot stays true and
  // the fight isn't started.
  if (!pooler || !camera || !arrowSpawnPoint) return;
  platform::GameObject* pooled = pooler->GetPooledObject();
  Arrow* arrow = pooled ? pooled->GetComponent<Arrow>() : nullptr;
  if (!arrow) return;
  if (!endTutorial) {
    endTutorial = true;
    if (Playable2* game = playableManager.get()) game->StartFight();
  }
  // Placed before it is switched on, so the pooled arrow is never active where its last flight
  // ended.
  pooled->transform().SetPositionAndRotation(arrowSpawnPoint->position(), arrowSpawnPoint->rotation());
  pooled->SetActive(true);
  const platform::Transform& view = camera->transform();
  platform::RaycastHit hit;
  // The ray starts at the camera and not at the bow, so the arrow goes for what is in the middle
  // of the view. With no hit it aims at a point aimDistance ahead.
  targetPoint = world().Get<platform::Physics>().Raycast(view.position(), view.forward(), hit, aimDistance,
                                                         platform::kDefaultRaycastLayers,
                                                         platform::QueryTriggerInteraction::Ignore)
                    ? hit.point
                    : view.position() + view.forward() * aimDistance;
  if (platform::AudioSource* source = audioSource.get()) source->PlayOneShot(shootArrow);
  arrow->ShootArc(arrowSpawnPoint->position(), targetPoint, this);
  canShoot = false;
  ++arrowsShot_;
}

void Player::ArrowHitStatus(bool hit) {
  const std::vector<std::string>& comments = hit ? goodComments : badComments;
  platform::Image* image = commentImage.get();
  if (!image) return;
  // An empty list leaves the former text, but the colour still changes and the image still shows.
  if (platform::Text* text = commentText.get(); text && !comments.empty()) {
    text->SetText(comments[static_cast<std::size_t>(world().random().Range(0, static_cast<int>(comments.size())))]);
  }
  image->SetColor(hit ? goodColor : badColor);
  image->gameObject().SetActive(true);
  // Restarts the timer, or an earlier comment's timer would hide this one too soon.
  StopCoroutine(comment_);
  comment_ = StartCoroutine(HideComment());
}

platform::Routine Player::HideComment() {
  co_await platform::WaitForSeconds{kCommentSeconds};
  if (platform::Image* image = commentImage.get()) image->gameObject().SetActive(false);
}

void Player::OnArrowLanded() {
  // Set before the arrow is counted. If that count ends the game, Deactivate still keeps Update
  // from reading input.
  canShoot = true;
  if (platform::GameObject* idle = defaultPanel.get()) idle->SetActive(true);
  if (Playable2* game = playableManager.get()) game->CountArrow();
}
