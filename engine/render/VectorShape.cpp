/*
 * Builds shapes as signed distance functions, negative inside and positive outside, each paired
 * with a bounding box. The primitives measure distance themselves; the methods that move or
 * combine shapes wrap copies of the distance functions in a new one, so sampling a point runs down
 * through the nested functions. The box has to enclose the inside of the shape, because
 * VectorCanvas::Fill samples only around it.
 */
#include "platform/render/VectorShape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {
namespace {

float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 along = b - a;
  const float length2 = glm::dot(along, along);
  // Clamping keeps the nearest point on the segment: from (0,0) to (4,0), point (6,0) gives 1.5,
  // clamped to 1, and a distance of 2. Coincident ends count as a single point.
  const float t = length2 > 0 ? std::clamp(glm::dot(p - a, along) / length2, 0.0f, 1.0f) : 0.0f;
  return glm::length(p - (a + along * t));
}

void Bound(const std::vector<Vec2>& points, float margin, Vec2& min, Vec2& max) {
  // The extremes start swapped so that the first point replaces both.
  min = Vec2(std::numeric_limits<float>::max());
  max = Vec2(std::numeric_limits<float>::lowest());
  for (const Vec2& p : points) {
    min = glm::min(min, p);
    max = glm::max(max, p);
  }
  min -= margin;
  max += margin;
}

}  // namespace

VectorShape VectorShape::Circle(Vec2 centre, float radius) {
  return {[=](Vec2 p) { return glm::length(p - centre) - radius; }, centre - radius, centre + radius};
}

VectorShape VectorShape::Box(Vec2 centre, Vec2 halfSize, float cornerRadius) {
  // The radius can't exceed the smaller half side: half size 4 by 1 with radius 3 is drawn with 1.
  const float radius = std::min({cornerRadius, halfSize.x, halfSize.y});
  return {[=](Vec2 p) {
            // Measures to a box shrunk by the radius, then takes the radius off again. With half
            // size 5 by 3 and radius 1, a point 8 to the right has q (4, -2) and distance 4 - 1 =
            // 3.
            const Vec2 q = glm::abs(p - centre) - halfSize + radius;
            return glm::length(glm::max(q, Vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
          },
          centre - halfSize, centre + halfSize};
}

VectorShape VectorShape::Polygon(std::vector<Vec2> points) {
  Vec2 min, max;
  // The bounds are taken before the points are moved into the function below.
  Bound(points, 0, min, max);
  return {[points = std::move(points)](Vec2 p) {
            // Nearest edge for the size, crossings of a ray along x for the side.
            float nearest = std::numeric_limits<float>::max();
            bool inside = false;
            // j trails i and starts at the last point, so the closing edge is included.
            for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
              const Vec2 a = points[i], b = points[j];
              nearest = std::min(nearest, SegmentDistance(p, a, b));
              // Just one end may lie beyond the ray, so level edges never reach the division and a
              // shared corner isn't counted twice.
              if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
            }
            return inside ? -nearest : nearest;
          },
          min, max};
}

VectorShape VectorShape::Stroke(std::vector<Vec2> points, float width) {
  const float half = width * 0.5f;
  Vec2 min, max;
  Bound(points, half, min, max);
  return {[points = std::move(points), half](Vec2 p) {
            // Starting from the first point lets a single point draw as a round dot.
            float nearest = points.empty() ? std::numeric_limits<float>::max() : glm::length(p - points[0]);
            for (std::size_t i = 1; i < points.size(); ++i)
              nearest = std::min(nearest, SegmentDistance(p, points[i - 1], points[i]));
            return nearest - half;
          },
          min, max};
}

VectorShape VectorShape::Grown(float by) const {
  // A negative amount shrinks the shape but leaves the box as it was, larger than needed.
  return {[d = distance_, by](Vec2 p) { return d(p) - by; }, min_ - std::max(by, 0.0f), max_ + std::max(by, 0.0f)};
}

VectorShape VectorShape::Shifted(Vec2 by) const {
  return {[d = distance_, by](Vec2 p) { return d(p - by); }, min_ + by, max_ + by};
}

VectorShape VectorShape::Turned(float degrees, Vec2 pivot) const {
  const float angle = glm::radians(degrees);
  const float c = std::cos(angle), s = std::sin(angle);
  // y runs down, so this turn is clockwise as the picture is seen.
  const auto turn = [=](Vec2 v, float sign) { return Vec2(c * v.x - sign * s * v.y, sign * s * v.x + c * v.y); };
  std::vector<Vec2> corners;
  // The box around the turned corners holds the turned shape, though often loosely.
  for (const Vec2 corner : {min_, Vec2(max_.x, min_.y), max_, Vec2(min_.x, max_.y)})
    corners.push_back(pivot + turn(corner - pivot, 1));
  Vec2 min, max;
  Bound(corners, 0, min, max);
  // The sample is turned the opposite way, back into the unturned shape's space.
  return {[d = distance_, pivot, turn](Vec2 p) { return d(pivot + turn(p - pivot, -1)); }, min, max};
}

VectorShape VectorShape::operator|(const VectorShape& other) const {
  return {[a = distance_, b = other.distance_](Vec2 p) { return std::min(a(p), b(p)); }, glm::min(min_, other.min_),
          glm::max(max_, other.max_)};
}

VectorShape VectorShape::Minus(const VectorShape& other) const {
  // Negating b swaps its inside and outside, so a point must be in this shape and out of the
  // other.
  return {[a = distance_, b = other.distance_](Vec2 p) { return std::max(a(p), -b(p)); }, min_, max_};
}

VectorShape VectorShape::Within(const VectorShape& other) const {
  return {[a = distance_, b = other.distance_](Vec2 p) { return std::max(a(p), b(p)); }, glm::max(min_, other.min_),
          glm::min(max_, other.max_)};
}

}  // namespace platform
