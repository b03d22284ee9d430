#include "fieldshooter/AimDrag.h"

#include <algorithm>
#include <cmath>

#include "platform/object/Transform.h"

using platform::Vec2;

void AimDrag::Begin(const platform::Transform& camera) {
  const platform::Vec3 euler = camera.eulerAngles();
  const float pitch = platform::math::WrapAngle(euler.x);
  const float yaw = platform::math::WrapAngle(euler.y);
  targetRotation = currentRotation = {yaw, pitch};
  rotationVelocity = {0, 0};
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
  currentRotation.x = SmoothDampAngle(currentRotation.x, targetRotation.x, rotationVelocity.x, smoothTime, deltaTime);
  currentRotation.y = SmoothDampAngle(currentRotation.y, targetRotation.y, rotationVelocity.y, smoothTime, deltaTime);
  camera.SetRotation(platform::math::Euler(currentRotation.y, currentRotation.x, 0));
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime) {
  target = current + platform::math::WrapAngle(target - current);
  if (deltaTime <= 0) return current;
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2 / smoothTime;
  const float x = omega * deltaTime;
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  float result = target + (change + temp) * decay;
  // Never past the target: the approach is critically damped.
  if ((target - current > 0) == (result > target)) {
    result = target;
    velocity = 0;
  }
  return result;
}
