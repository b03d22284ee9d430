/*
 * Overrides Target's hooks so that a hit plays on its own component, and the moving animation is
 * only frozen and resumed, never replaced.
 */
#include "classic/TargetExtended.h"

#include "platform/object/GameObject.h"

void TargetExtended::StopAnim(bool canStop) {
  if (canStop) FreezeMotion();
}

void TargetExtended::OnHitAnimation() {
  if (onHitAnimation) onHitAnimation->Play();
}

platform::Routine TargetExtended::ArrowCameraOff(float delay, platform::Ref<platform::GameObject> cameraObject) {
  co_await platform::WaitForSeconds{delay};
  if (cameraObject) cameraObject->SetActive(false);
  if (_animation && canStopAndPlay) ResumeMotion();
}
