// A picture an Image shows: its name in the renderer's sprite library, its size in pixels (for
// preserveAspect) and, for sliced drawing, the borders (left, bottom, right, top) in pixels that
// keep their size while the middle stretches. An empty name draws a plain rectangle.
#pragma once

#include <string>

#include "platform/math/Math.h"

namespace platform {

struct Sprite {
  std::string name;
  Vec2 size{0, 0};
  Vec4 border{0, 0, 0, 0};

  bool empty() const { return name.empty(); }
  friend bool operator==(const Sprite&, const Sprite&) = default;
};

}  // namespace platform
