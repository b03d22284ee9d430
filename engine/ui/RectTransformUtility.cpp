/*
 * Maps screen points into a rectangle's local plane by following a line along z until it meets
 * that plane.
 */
#include "platform/ui/RectTransformUtility.h"

#include <cmath>

#include "platform/ui/RectTransform.h"

namespace platform {

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screenPoint,
                                                              Vec2& localPoint) {
  const Transform& t = rect.transform();
  const Vec3 normal = t.rotation() * math::Forward();
  // A rectangle seen edge-on is parallel to that line, and the division below would fail.
  if (std::abs(normal.z) < 1e-6f) return false;
  const Vec3 origin(screenPoint, 0);
  const float along = glm::dot(t.position() - origin, normal) / normal.z;
  localPoint = Vec2(t.InverseTransformPoint(origin + Vec3(0, 0, along)));
  return std::isfinite(localPoint.x) && std::isfinite(localPoint.y);
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screenPoint) {
  Vec2 local;
  if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, local)) return false;
  const Rect r = rect.rect();
  // The upper edges are excluded, so two rectangles that touch do not both claim a point on their
  // border.
  return local.x >= r.xMin() && local.x < r.xMax() && local.y >= r.yMin() && local.y < r.yMax();
}

}  // namespace platform
