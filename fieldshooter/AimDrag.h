// Drag aiming of a bow camera, shared by the field shooter's player and its step-sequencer
// variant: while the pointer is held its movement turns a target yaw and pitch inside bounds
// centred on where the camera looked when aiming began, and the camera follows the target by a
// critically damped smoothing, so fast drags settle without overshooting.
#pragma once

#include "platform/math/Math.h"

namespace platform {
class Transform;
}

struct AimDrag {
  float rotationSpeed = 5;  // degrees per unit of pointer movement
  float smoothTime = 0.1f;
  float clampXRange = 50;  // degrees: total yaw range
  float clampYRange = 50;  // degrees: total pitch range

  platform::Vec2 targetRotation{0, 0};  // yaw, pitch
  platform::Vec2 currentRotation{0, 0};
  platform::Vec2 rotationVelocity{0, 0};
  platform::Vec2 clampX{0, 0};  // pitch bounds
  platform::Vec2 clampY{0, 0};  // yaw bounds
  bool isAiming = false;

  // Aims from the camera's present angles, bounds centred on them.
  void Begin(const platform::Transform& camera);
  void End() { isAiming = false; }
  // One frame: the pointer's movement (while held) turns the target, and the camera follows.
  void Update(platform::Transform& camera, platform::Vec2 pointerMovement, bool held, float deltaTime);
};
