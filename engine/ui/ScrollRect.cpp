/*
 * Scrolls a content rectangle inside a view by dragging, inertia and elastic return. Dragging
 * places the content relative to where the press began, and LateUpdate moves it on when no drag is
 * running. Both ask CalculateOffset how far the content would be out of bounds, and both move it
 * through SetContentAnchoredPosition, which notifies listeners. While dragging, LateUpdate also
 * measures the velocity that inertia later uses up.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/math/SmoothDamp.h"
#include "platform/runtime/World.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace platform {
namespace {

// Resistance to pulling the content past its edge: the further, the harder.
float RubberDelta(float overStretching, float viewSize) {
  // The division below needs a positive size. A view of 100 overshot by 100 gives (1 - 1 / 1.55) *
  // 100, about 35, and the result stays below the view size however far the pull goes.
  if (viewSize <= 0) return 0;
  return (1.0f - 1.0f / (std::abs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
         (overStretching < 0 ? -1.0f : 1.0f);
}

}  // namespace

const RectTransform& ScrollRect::viewRect() const {
  if (const RectTransform* v = viewport.get()) return *v;
  return *GetComponent<RectTransform>();
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
  const Rect r = viewRect().rect();
  return {r.min(), r.max()};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
  const RectTransform* c = content.get();
  if (!c) return ViewBounds();
  const Transform& view = viewRect().transform();
  // Starts inside out, so the first corner replaces both limits.
  Bounds b{Vec2(1e30f), Vec2(-1e30f)};
  for (const Vec2& corner : c->GetWorldCorners()) {
    const Vec2 local(view.InverseTransformPoint(Vec3(corner, 0)));
    b.min = glm::min(b.min, local);
    b.max = glm::max(b.max, local);
  }
  // Content smaller than the view behaves as if view-sized around its pivot.
  const Bounds v = ViewBounds();
  // With a view of 100, content of 60 and a pivot of 1, the missing 40 all go below the content
  // and its upper edge stays put.
  for (int axis = 0; axis < 2; ++axis) {
    const float excess = v.size()[axis] - b.size()[axis];
    if (excess <= 0) continue;
    const float pivot = c->pivot()[axis];
    b.min[axis] -= excess * pivot;
    b.max[axis] += excess * (1 - pivot);
  }
  return b;
}

// Returns the correction that brings the content back to the view's edge if it were first moved by
// delta; zero means it is within bounds.
Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
  Vec2 offset(0, 0);
  if (movementType == MovementType::Unrestricted) return offset;
  const Bounds v = ViewBounds();
  Bounds c = ContentBounds();
  if (horizontal) {
    c.min.x += delta.x;
    c.max.x += delta.x;
    // For a view of 0 to 100 and content that would lie at 20 to 220, the offset is -20.
    if (c.min.x > v.min.x) offset.x = v.min.x - c.min.x;
    else if (c.max.x < v.max.x) offset.x = v.max.x - c.max.x;
  }
  if (vertical) {
    c.min.y += delta.y;
    c.max.y += delta.y;
    if (c.max.y < v.max.y) offset.y = v.max.y - c.max.y;
    else if (c.min.y > v.min.y) offset.y = v.min.y - c.min.y;
  }
  return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vec2 position) {
  RectTransform* c = content.get();
  if (!c) return;
  const Vec2 current = c->anchoredPosition();
  // A locked axis keeps its present value, so callers can pass both axes without checking.
  if (!horizontal) position.x = current.x;
  if (!vertical) position.y = current.y;
  if (position == current) return;
  c->SetAnchoredPosition(position);
  onValueChanged.Invoke(normalizedPosition());
}

float ScrollRect::NormalizedAxis(int axis) const {
  const Bounds v = ViewBounds();
  const Bounds c = ContentBounds();
  const float hidden = c.size()[axis] - v.size()[axis];
  // With nothing hidden there is no range to divide by, so the answer is just one end or the
  // other.
  if (hidden <= 0.0f) return v.min[axis] > c.min[axis] ? 1.0f : 0.0f;
  return (v.min[axis] - c.min[axis]) / hidden;
}

void ScrollRect::SetNormalizedAxis(float value, int axis) {
  RectTransform* c = content.get();
  if (!c) return;
  const Bounds v = ViewBounds();
  const Bounds b = ContentBounds();
  const float hidden = b.size()[axis] - v.size()[axis];
  // The reverse of NormalizedAxis: with a view starting at 0 and 100 hidden, a value of 0.5 puts
  // the content's lower edge at -50.
  const float contentMin = v.min[axis] - value * hidden;
  Vec2 position = c->anchoredPosition();
  position[axis] += contentMin - b.min[axis];
  // Stops inertia on this axis, which would otherwise carry the content away from the position
  // just set.
  velocity_[axis] = 0;
  if (std::abs(position[axis] - c->anchoredPosition()[axis]) <= 0.01f) return;
  c->SetAnchoredPosition(position);
  onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
  SetNormalizedAxis(position.x, 0);
  SetNormalizedAxis(position.y, 1);
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
  const RectTransform* c = content.get();
  if (!c) return;
  // From the press, so the content stays under the finger from the first pixel.
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), eventData.pressPosition,
                                                                pointerStartLocal_))
    return;
  contentStartPosition_ = c->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
  const RectTransform* c = content.get();
  Vec2 local;
  if (!dragging_ || !c) return;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), eventData.position, local)) return;
  Vec2 position = contentStartPosition_ + (local - pointerStartLocal_);
  // Tested on the position the finger asks for, before anything moves.
  const Vec2 offset = CalculateOffset(position - c->anchoredPosition());
  position += offset;
  if (movementType == MovementType::Elastic) {
    const Vec2 view = ViewBounds().size();
    for (int axis = 0; axis < 2; ++axis) {
      // Gives back part of the correction. Pulled 20 past the edge of a view of 100, the content
      // is put back by 20 and then let out by about 9.9.
      if (offset[axis] != 0) position[axis] -= RubberDelta(offset[axis], view[axis]);
    }
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::LateUpdate() {
  const RectTransform* c = content.get();
  if (!c) return;
  // Unscaled time keeps scrolling independent of the game's time scale.
  const float dt = world().time().unscaledDeltaTime;
  if (dt <= 0) return;
  const Vec2 offset = CalculateOffset({0, 0});
  if (!dragging_ && (offset != Vec2(0, 0) || velocity_ != Vec2(0, 0))) {
    Vec2 position = c->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      if (movementType == MovementType::Elastic && offset[axis] != 0) {
        float speed = velocity_[axis];
        position[axis] = math::SmoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity, dt);
        // Speeds below 1 become zero so that the content comes to rest instead of creeping on.
        velocity_[axis] = std::abs(speed) < 1 ? 0 : speed;
      } else if (inertia) {
        // The power makes the decay independent of frame rate: with a rate of 0.25, half a second
        // leaves half the speed, in one frame or in many.
        velocity_[axis] *= std::pow(decelerationRate, dt);
        if (std::abs(velocity_[axis]) < 1) velocity_[axis] = 0;
        position[axis] += velocity_[axis] * dt;
      } else {
        velocity_[axis] = 0;
      }
    }
    // Corrects the new position before it is applied, so clamped content does not show a frame
    // past the edge.
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - c->anchoredPosition());
    SetContentAnchoredPosition(position);
  }
  if (dragging_ && inertia) {
    const Vec2 frameVelocity = (c->anchoredPosition() - previousPosition_) / dt;
    // Blends in the newest speed by weight: a frame of 0.02 seconds counts for 0.2, and the cap at
    // 1 stops long frames from overshooting.
    velocity_ = glm::mix(velocity_, frameVelocity, std::min(dt * 10, 1.0f));
  }
  // Recorded outside a drag too, so the first speed measured in a new drag does not reach back to
  // the previous one.
  previousPosition_ = c->anchoredPosition();
}

void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity_ = {0, 0};
}

}  // namespace platform
