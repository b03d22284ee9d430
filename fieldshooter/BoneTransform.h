// One bone's local pose, as the get-up demo records it.
#pragma once

#include "platform/math/Math.h"

struct BoneTransform {
  platform::Vec3 Position{0, 0, 0};
  platform::Quat Rotation{1, 0, 0, 0};
};
