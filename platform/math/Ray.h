// A half-line in world space: an origin and a unit direction. Cameras make them from screen
// points; physics casts them.
#pragma once

#include "platform/math/Math.h"

namespace platform {

struct Ray {
  Vec3 origin{0, 0, 0};
  Vec3 direction{0, 0, 1};

  Ray() = default;
  // The direction is normalised; a zero direction keeps the default forward.
  Ray(const Vec3& from, const Vec3& towards)
      : origin(from), direction(glm::length2(towards) > 1e-12f ? glm::normalize(towards) : math::Forward()) {}

  Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace platform
