// The normalised linear blend of two rotations, the short way round: what the aim transition and
// the stand-up's bone blend turn by.
#pragma once

#include "platform/math/Math.h"

inline platform::Quat Nlerp(const platform::Quat& from, platform::Quat to, float t) {
  if (glm::dot(from, to) < 0) to = -to;
  return glm::normalize(from * (1 - t) + to * t);
}
