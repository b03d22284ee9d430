// A transform's world position and rotation from one walk up its parents: the same values, to
// the bit, as Transform::position() and rotation(), which walk the chain once each. The physics
// sync reads both for every collider and body each step.
#pragma once

#include "platform/math/Math.h"
#include "platform/object/Transform.h"

namespace engine {

struct WorldPose {
  platform::Vec3 position;
  platform::Quat rotation;
};

WorldPose WorldPoseOf(const platform::Transform& transform);

}  // namespace engine
