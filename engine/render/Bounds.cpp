/*
 * Makes world-space boxes from a mesh's local bounds and a model matrix, and answers corner and
 * containment queries on them.
 */
#include "engine/render/Bounds.h"

#include <cmath>

namespace engine {

using platform::Vec3;

std::array<Vec3, 8> Bounds::Corners() const {
  std::array<Vec3, 8> corners;
  for (int i = 0; i < 8; ++i) {
    const Vec3 side((i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f);
    corners[i] = center + side * extents;
  }
  return corners;
}

bool Bounds::Contains(const Vec3& point, float tolerance) const {
  // Per axis, how far the point lies beyond the face, negative when inside; a tolerance therefore
  // widens the box by that much on each side.
  const Vec3 away = glm::abs(point - center) - extents;
  return away.x <= tolerance && away.y <= tolerance && away.z <= tolerance;
}

Bounds Bounds::Of(const platform::Mesh& mesh, const platform::Mat4& model) {
  // Each world axis spans the absolute sum of the rotated, scaled local half sizes.
  const Vec3 local = mesh.boundsExtents();
  Vec3 extents(0);
  // Turned 45 degrees about z, half sizes (1, 1, 1) span 0.707 + 0.707 = 1.414 in x and y.
  for (int axis = 0; axis < 3; ++axis) extents += glm::abs(Vec3(model[axis])) * local[axis];
  return {Vec3(model * platform::Vec4(mesh.boundsCenter(), 1)), extents};
}

}  // namespace engine
