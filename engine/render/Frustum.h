// A camera's view volume, or a slice of it along the view: six planes (normals pointing in) and
// the eight corners they meet at. Corner i is on the right for bit 0, at the top for bit 1 and
// on the far side for bit 2. Culls boxes, and clips them to find what of a box the view holds.
#pragma once

#include <array>

#include "engine/render/Bounds.h"
#include "platform/math/Math.h"

namespace platform {
class Camera;
}

namespace engine {

class Frustum {
 public:
  explicit Frustum(const std::array<platform::Vec3, 8>& corners);
  // What `camera` sees from `nearest` to `farthest` along its view.
  static Frustum OfCamera(const platform::Camera& camera, float nearest, float farthest);

  const std::array<platform::Vec3, 8>& corners() const { return corners_; }
  // Whether any of the box may lie inside (a box beside a corner can pass: culling keeps it).
  bool Touches(const Bounds& box) const;
  bool Contains(const platform::Vec3& point, float tolerance) const;
  // Calls `visit` with points whose convex hull is the part of `box` inside the volume: corners
  // of either inside the other and where the edges of each cross the faces of the other. Calls
  // it for none when they do not meet.
  template <typename Visit>
  void ClipBox(const Bounds& box, Visit&& visit) const;

 private:
  // How far a point lies inside a plane (negative: outside).
  static float Distance(const platform::Vec4& plane, const platform::Vec3& point) {
    return glm::dot(platform::Vec3(plane), point) + plane.w;
  }
  // The two corners each of the 12 edges joins.
  static const std::array<std::array<int, 2>, 12> kEdges;

  std::array<platform::Vec3, 8> corners_;
  std::array<platform::Vec4, 6> planes_;
  float tolerance_ = 0;  // of the containment tests, in world units
};

template <typename Visit>
void Frustum::ClipBox(const Bounds& box, Visit&& visit) const {
  if (!Touches(box)) return;
  const float tolerance = tolerance_ + 1e-4f * glm::length(box.extents);
  const std::array<platform::Vec3, 8> boxCorners = box.Corners();
  for (const platform::Vec3& corner : boxCorners) {
    if (Contains(corner, tolerance)) visit(corner);
  }
  for (const platform::Vec3& corner : corners_) {
    if (box.Contains(corner, tolerance)) visit(corner);
  }
  // The box's edges through the volume's faces.
  for (const auto& edge : kEdges) {
    const platform::Vec3& a = boxCorners[edge[0]];
    const platform::Vec3& b = boxCorners[edge[1]];
    for (const platform::Vec4& plane : planes_) {
      const float da = Distance(plane, a);
      const float db = Distance(plane, b);
      if ((da < 0) == (db < 0)) continue;
      const platform::Vec3 crossing = a + (b - a) * (da / (da - db));
      if (Contains(crossing, tolerance)) visit(crossing);
    }
  }
  // The volume's edges through the box's faces.
  const platform::Vec3 low = box.min();
  const platform::Vec3 high = box.max();
  for (const auto& edge : kEdges) {
    const platform::Vec3& a = corners_[edge[0]];
    const platform::Vec3& b = corners_[edge[1]];
    for (int axis = 0; axis < 3; ++axis) {
      for (const float face : {low[axis], high[axis]}) {
        const float da = a[axis] - face;
        const float db = b[axis] - face;
        if ((da < 0) == (db < 0)) continue;
        const platform::Vec3 crossing = a + (b - a) * (da / (da - db));
        if (box.Contains(crossing, tolerance)) visit(crossing);
      }
    }
  }
}

}  // namespace engine
