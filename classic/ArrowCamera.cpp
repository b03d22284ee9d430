/*
 * Points a camera at one of two objects each LateUpdate and, after arrival, eases its own
 * transform towards a resting point. Enabling and disabling the component shows and hides the
 * overlay.
 */
#include "classic/ArrowCamera.h"

#include "platform/math/Math.h"
#include "platform/object/GameObject.h"
#include "platform/runtime/World.h"

void ArrowCamera::OnEnable() { ShowOverlay(true); }

void ArrowCamera::OnDisable() { ShowOverlay(false); }

void ArrowCamera::ShowOverlay(bool show) const {
  if (platform::GameObject* overlay = touchCancleImage.get()) overlay->SetActive(show);
}

void ArrowCamera::LateUpdate() {
  platform::GameObject* cameraObject = arrowCamera.get();
  const platform::GameObject* lookTarget =
      camLookAtTarget == CamLookAtTarget::OnMissObj ? arrowChild.get() : arrow.get();
  if (cameraObject && lookTarget) cameraObject->transform().LookAt(lookTarget->transform());
  if (!isArrowReached) return;
  const platform::GameObject* rest = followPos_2.get();
  if (!rest) return;
  platform::Transform& own = transform();
  // At speed 2 a 0.1 second frame covers 0.2 of the remaining way; the clamp keeps a long frame
  // from overshooting.
  const float step = platform::math::Clamp01(camFinalActionLerpSpeed * world().time().deltaTime);
  own.SetPosition(platform::math::Lerp(own.position(), rest->transform().position(), step));
}
