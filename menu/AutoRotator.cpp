/*
 * Turns the object by a frame-time-scaled angle; a zero axis, which cannot be normalised, is
 * skipped.
 */
#include "menu/AutoRotator.h"

#include "platform/runtime/World.h"

void AutoRotator::Update() {
  if (!rotate || glm::length(rotationDirection) == 0.0f) return;
  transform().Rotate(glm::normalize(rotationDirection) * rotationSpeed * world().time().deltaTime, false);
}
