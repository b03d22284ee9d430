/*
 * Turns pointer drags into a bounded target angle and eases the camera towards it. Begin has to
 * come first, since Update does nothing until aiming is on.
 */
#include "fieldshooter/AimDrag.h"

#include <algorithm>
#include <cmath>

#include "platform/math/SmoothDamp.h"
#include "platform/object/Transform.h"

using platform::Vec2;

void AimDrag::Begin(const platform::Transform& camera) {
  const platform::Vec3 euler = camera.eulerAngles();
  const float pitch = platform::math::WrapAngle(euler.x);
  const float yaw = platform::math::WrapAngle(euler.y);
  targetRotation = currentRotation = {yaw, pitch};
  rotationVelocity = {0, 0};
  // The bounds are named after the axis turned about, so clampY limits yaw. A yaw of 30 with a
  // range of 50 gives 5 to 55.
  clampY = {yaw - clampXRange / 2, yaw + clampXRange / 2};
  clampX = {pitch - clampYRange / 2, pitch + clampYRange / 2};
  isAiming = true;
}

void AimDrag::Update(platform::Transform& camera, Vec2 pointerMovement, bool held, float deltaTime) {
  if (!isAiming) return;
  if (held) {
    targetRotation.x = std::clamp(targetRotation.x + pointerMovement.x * rotationSpeed, clampY.x, clampY.y);
    targetRotation.y = std::clamp(targetRotation.y - pointerMovement.y * rotationSpeed, clampX.x, clampX.y);
  }
  // Runs even when the pointer is not held, so the camera still glides to the last target.
  currentRotation.x =
      platform::math::SmoothDampAngle(currentRotation.x, targetRotation.x, rotationVelocity.x, smoothTime, deltaTime);
  currentRotation.y =
      platform::math::SmoothDampAngle(currentRotation.y, targetRotation.y, rotationVelocity.y, smoothTime, deltaTime);
  // Pitch goes first here, though the stored pairs hold yaw first.
  camera.SetRotation(platform::math::Euler(currentRotation.y, currentRotation.x, 0));
}
