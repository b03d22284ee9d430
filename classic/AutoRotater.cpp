/*
 * Turns each listed object by its own step once per Update, skipping empty references.
 */
#include "classic/AutoRotater.h"

#include "platform/object/GameObject.h"
#include "platform/runtime/World.h"

void AutoRotater::Update() {
  const float timeScale = world().time().timeScale;
  for (const AutoRotaterData& entry : RotateObjcets) {
    platform::GameObject* spun = entry.ObjectToSpin.get();
    if (!spun) continue;
    // With ScaledTime a time scale of 0.5 halves the step and 0 stops it.
    spun->transform().Rotate(entry.ScaledTime ? entry.ObjectSpinSpeed * timeScale : entry.ObjectSpinSpeed);
  }
}
