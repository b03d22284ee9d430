// One object that a released shot will pass through or end on, in the order the ray met them.
#pragma once

#include <cstddef>

#include "platform/core/Ref.h"
#include "platform/math/Math.h"
#include "platform/physics/Collider.h"

// Room kept for the objects of one shot: the aim's detections and the released arrow's copy of
// them, so that aiming and shooting fill vectors without growing them.
inline constexpr std::size_t kTargetObjectsPerShot = 16;

struct TargetObject {
  platform::Vec3 hitPoint{0, 0, 0};
  platform::Ref<platform::Collider> hitObject;
};
