#include "engine/render/ShadowFit.h"

#include <cmath>
#include <limits>

#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

using platform::Mat4;
using platform::Vec3;
using platform::Vec4;

Vec3 LightUp(const Vec3& direction) { return std::abs(direction.y) > 0.99f ? Vec3(0, 0, 1) : Vec3(0, 1, 0); }

}  // namespace

ShadowFit::ShadowFit(const Vec3& lightDirection, const Frustum& slice)
    : slice_(slice), low_(std::numeric_limits<float>::max()), high_(std::numeric_limits<float>::lowest()) {
  const Vec3 direction = glm::normalize(lightDirection);
  rotation_ = glm::lookAt(Vec3(0), direction, LightUp(direction));
}

void ShadowFit::AddReceiver(const Bounds& box) {
  slice_.ClipBox(box, [this](const Vec3& point) {
    const Vec3 p(rotation_ * Vec4(point, 1));
    low_ = glm::min(low_, p);
    high_ = glm::max(high_, p);
  });
}

Bounds ShadowFit::InLightSpace(const Bounds& box) const {
  const Vec3 center(rotation_ * Vec4(box.center, 1));
  Vec3 extents(0);
  for (int axis = 0; axis < 3; ++axis) extents += glm::abs(Vec3(rotation_[axis])) * box.extents[axis];
  return {center, extents};
}

bool ShadowFit::Reaches(const Bounds& caster) const {
  if (empty()) return false;
  const Bounds light = InLightSpace(caster);
  const Vec3 low = light.min();
  const Vec3 high = light.max();
  // Across the light it must overlap; along it, only a caster wholly beyond the farthest
  // receiver shades nothing (the map clamps casters nearer the light than its box).
  return high.x >= low_.x && low.x <= high_.x && high.y >= low_.y && low.y <= high_.y && high.z >= low_.z;
}

}  // namespace engine
