// A rectangle of atlas texels: x to the right, y down from the atlas's first row.
#pragma once

#include <algorithm>

namespace engine {

struct AtlasRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool empty() const { return width <= 0 || height <= 0; }
  AtlasRect United(const AtlasRect& other) const {
    if (empty()) return other;
    if (other.empty()) return *this;
    const int left = std::min(x, other.x), top = std::min(y, other.y);
    const int right = std::max(x + width, other.x + other.width), bottom = std::max(y + height, other.y + other.height);
    return {left, top, right - left, bottom - top};
  }
  friend bool operator==(const AtlasRect&, const AtlasRect&) = default;
};

}  // namespace engine
