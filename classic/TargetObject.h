// One object that a released shot will pass through or end on, in the order the ray met them.
#pragma once

#include "platform/core/Ref.h"
#include "platform/math/Math.h"
#include "platform/physics/Collider.h"

struct TargetObject {
  platform::Vec3 hitPoint{0, 0, 0};
  platform::Ref<platform::Collider> hitObject;
};
