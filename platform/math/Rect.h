// An axis-aligned rectangle: position of its lower-left corner and its size.
#pragma once

#include "platform/math/Math.h"

namespace platform {

// Only the corner and size are stored; far edges and centre are worked out on each call, so
// changing x or y moves the rectangle without resizing it.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  float xMin() const { return x; }
  float yMin() const { return y; }
  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  Vec2 min() const { return {x, y}; }
  Vec2 max() const { return {x + width, y + height}; }
  Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  Vec2 size() const { return {width, height}; }
  // Edges count as inside: x = 2 with width 3 accepts 2 through 5, and a zero-sized rectangle
  // still contains its corner.
  bool Contains(const Vec2& p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
  // Compares the four floats exactly, with no tolerance.
  friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace platform
