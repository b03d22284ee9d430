/*
 * Reads the time scale once per update; at a scale of 0.5, a scaledTime entry with a step of 2
 * degrees turns 1.
 */
#include "services/AutoRotater.h"

#include "platform/runtime/World.h"

namespace KestrowMediation {

void AutoRotater::Update() {
  const float timeScale = world().time().timeScale;
  for (const Entry& entry : entries) {
    platform::GameObject* target = entry.target.get();
    if (!target) continue;
    target->transform().Rotate(entry.scaledTime ? entry.spinSpeed * timeScale : entry.spinSpeed);
  }
}

}  // namespace KestrowMediation
