/*
 * Answers a hit with a log line, a timed camera switch-off, a miss sound and an optional impact
 * effect, leaving the arrow's transform untouched.
 */
#include "classic/TargetStatic.h"

#include "classic/Arrow.h"
#include "classic/HideCameraAfter.h"
#include "classic/ImpactEffect.h"
#include "platform/runtime/World.h"

void TargetStatic::Hit(platform::GameObject* cameraObject, platform::Transform& arrowTransform,
                       VadazizEvuvod::Arrow& arrow) {
  world().log().Write("Target Has Been Hit");
  StartCoroutine(HideCameraAfter(arrow.cameraHold.staticTarget, cameraObject));
  arrow.PlaySoundMiss();
  if (!canShowImpact) return;
  ImpactEffect::Pick(itemType, arrow, impactObj, false, FruitType::Carambole);
  ImpactEffect::Show(impactObj, arrow, true);
}
