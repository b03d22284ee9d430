// Screen points (pixels from the lower-left corner) against UI rectangles, on screen-space
// overlay canvases: the point is carried along the view axis onto the element's plane, so it
// works for rotated and scaled elements too.
#pragma once

#include "platform/math/Math.h"

namespace platform {

class RectTransform;

struct RectTransformUtility {
  // The point in the element's local space (relative to its pivot). False when the element's
  // plane is edge-on to the screen.
  static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screenPoint, Vec2& localPoint);
  // Inside the element's rectangle: left and bottom edges included, right and top excluded.
  static bool RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screenPoint);
};

}  // namespace platform
