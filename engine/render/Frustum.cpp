/*
 * Derives a view volume's planes from its eight corners and tests boxes and points against them.
 * Since only the corners count, perspective views, orthographic views and slices take the same
 * path.
 */
#include "engine/render/Frustum.h"

#include <algorithm>

#include "platform/render/Camera.h"

namespace engine {
namespace {

using platform::Vec3;
using platform::Vec4;

// The corners of each face, any three of them not in a line.
constexpr std::array<std::array<int, 3>, 6> kFaces = {{
    {0, 2, 4},  // left
    {1, 3, 5},  // right
    {0, 1, 4},  // bottom
    {2, 3, 6},  // top
    {0, 1, 2},  // near
    {4, 5, 6},  // far
}};

}  // namespace

// The corners of each edge differ in one bit. Bounds::Corners numbers its corners alike, so
// ClipBox uses this table for the box and the volume.
const std::array<std::array<int, 2>, 12> Frustum::kEdges = {{
    {0, 1},
    {2, 3},
    {4, 5},
    {6, 7},  // along x
    {0, 2},
    {1, 3},
    {4, 6},
    {5, 7},  // along y
    {0, 4},
    {1, 5},
    {2, 6},
    {3, 7},  // along the view
}};

Frustum::Frustum(const std::array<Vec3, 8>& corners) : corners_(corners) {
  Vec3 middle(0);
  float reach = 0;
  for (const Vec3& corner : corners_) middle += corner / 8.0f;
  for (const Vec3& corner : corners_) reach = std::max(reach, glm::distance(corner, middle));
  for (std::size_t i = 0; i < kFaces.size(); ++i) {
    const Vec3& a = corners_[kFaces[i][0]];
    // The cross product may point either way, as the corners of the faces do not all wind alike;
    // the sign is settled below.
    const Vec3 normal = glm::normalize(glm::cross(corners_[kFaces[i][1]] - a, corners_[kFaces[i][2]] - a));
    Vec4 plane(normal, -glm::dot(normal, a));
    if (Distance(plane, middle) < 0) plane = -plane;  // the inside is where the middle is
    planes_[i] = plane;
  }
  // Rounding error grows with size, so the slack does too: a reach of 1000 allows 0.01.
  tolerance_ = 1e-5f * reach;
}

Frustum Frustum::OfCamera(const platform::Camera& camera, float nearest, float farthest) {
  std::array<Vec3, 8> corners;
  for (int i = 0; i < 8; ++i) {
    const Vec3 viewport(static_cast<float>(i & 1), static_cast<float>((i >> 1) & 1), (i & 4) ? farthest : nearest);
    corners[i] = camera.ViewportToWorldPoint(viewport);
  }
  return Frustum(corners);
}

bool Frustum::Touches(const Bounds& box) const {
  for (const Vec4& plane : planes_) {
    // The box's half size along the plane's normal: normal (0.6, 0.8, 0) and extents (1, 1, 1)
    // give 1.4. The box is rejected only if even its innermost corner is outside one plane.
    const float reach = glm::dot(glm::abs(Vec3(plane)), box.extents);
    if (Distance(plane, box.center) < -reach - tolerance_) return false;
  }
  return true;
}

bool Frustum::Contains(const Vec3& point, float tolerance) const {
  return std::all_of(planes_.begin(), planes_.end(),
                     [&](const Vec4& plane) { return Distance(plane, point) >= -tolerance; });
}

}  // namespace engine
