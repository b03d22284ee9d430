// An axis-aligned box in world space, given by its centre and half size.
#pragma once

#include "platform/math/Math.h"

namespace platform {

struct Bounds {
  Vec3 center{0, 0, 0};
  Vec3 extents{0, 0, 0};

  Vec3 min() const { return center - extents; }
  Vec3 max() const { return center + extents; }
  Vec3 size() const { return extents * 2.0f; }
  bool Contains(const Vec3& point) const { return glm::all(glm::lessThanEqual(glm::abs(point - center), extents)); }
  bool Intersects(const Bounds& other) const {
    return glm::all(glm::lessThanEqual(glm::abs(other.center - center), extents + other.extents));
  }
};

}  // namespace platform
