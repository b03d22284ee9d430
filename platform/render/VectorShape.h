// A 2D shape for pictures drawn in code: a signed distance (negative inside, in the plane's
// units) and the box outside which the shape is surely empty. The plane's y runs down, as a
// picture is drawn. Shapes combine (union, cut, intersection) and move (grow, shift, turn), so an
// icon is written as a few lines of geometry and painted anti-aliased by VectorCanvas.
#pragma once

#include <functional>
#include <vector>

#include "platform/math/Math.h"

namespace platform {

class VectorShape {
 public:
  using Distance = std::function<float(Vec2)>;

  static VectorShape Circle(Vec2 centre, float radius);
  // A rectangle with rounded corners (radius 0: square ones).
  static VectorShape Box(Vec2 centre, Vec2 halfSize, float cornerRadius = 0);
  // A simple polygon, its points in either turning direction.
  static VectorShape Polygon(std::vector<Vec2> points);
  // A stroke along the points with round ends and joins, `width` across.
  static VectorShape Stroke(std::vector<Vec2> points, float width);

  VectorShape Grown(float by) const;  // a negative `by` shrinks
  VectorShape Shifted(Vec2 by) const;
  VectorShape Turned(float degrees, Vec2 pivot) const;  // clockwise on the picture
  VectorShape operator|(const VectorShape& other) const;
  VectorShape Minus(const VectorShape& other) const;
  VectorShape Within(const VectorShape& other) const;

  float DistanceAt(Vec2 point) const { return distance_(point); }
  Vec2 min() const { return min_; }
  Vec2 max() const { return max_; }

 private:
  VectorShape(Distance distance, Vec2 min, Vec2 max) : distance_(std::move(distance)), min_(min), max_(max) {}

  Distance distance_;
  Vec2 min_;
  Vec2 max_;
};

}  // namespace platform
