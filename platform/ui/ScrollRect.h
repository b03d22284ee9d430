// A scroll view: dragging inside it moves its content within the viewport (which should carry a
// RectMask2D to clip it), on the allowed axes. After the lift the content glides on and slows
// down (inertia); beyond the content's edges it is held (Clamped) or springs back (Elastic).
// normalizedPosition is 0 at the left/bottom end of the content and 1 at the right/top end.
#pragma once

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/object/Component.h"
#include "platform/ui/EventHandlers.h"

namespace platform {

class RectTransform;

class ScrollRect final : public Component,
                         public IInitializePotentialDragHandler,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  Ref<RectTransform> content;
  Ref<RectTransform> viewport;  // none: this element
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;  // seconds the spring takes to bring the content back
  bool inertia = true;
  float decelerationRate = 0.135f;  // velocity kept after one second
  Event<Vec2> onValueChanged;

  Vec2 normalizedPosition() const { return {NormalizedAxis(0), NormalizedAxis(1)}; }
  void SetNormalizedPosition(Vec2 position);
  float horizontalNormalizedPosition() const { return NormalizedAxis(0); }
  float verticalNormalizedPosition() const { return NormalizedAxis(1); }
  void SetHorizontalNormalizedPosition(float value) { SetNormalizedAxis(value, 0); }
  void SetVerticalNormalizedPosition(float value) { SetNormalizedAxis(value, 1); }

  Vec2 velocity() const { return velocity_; }
  void SetVelocity(Vec2 velocity) { velocity_ = velocity; }
  void StopMovement() { velocity_ = {0, 0}; }
  bool dragging() const { return dragging_; }

  void OnInitializePotentialDrag(PointerEventData& eventData) override { velocity_ = {0, 0}; }
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override { dragging_ = false; }

 protected:
  void LateUpdate() override;
  void OnDisable() override;

 private:
  struct Bounds {
    Vec2 min{0, 0};
    Vec2 max{0, 0};
    Vec2 size() const { return max - min; }
  };

  const RectTransform& viewRect() const;
  Bounds ViewBounds() const;
  // The content's rectangle in the viewport's space, grown to the view where it is smaller.
  Bounds ContentBounds() const;
  // How far the content would have to move back to stay in bounds after moving by `delta`.
  Vec2 CalculateOffset(Vec2 delta) const;
  void SetContentAnchoredPosition(Vec2 position);
  float NormalizedAxis(int axis) const;
  void SetNormalizedAxis(float value, int axis);

  Vec2 pointerStartLocal_{0, 0};
  Vec2 contentStartPosition_{0, 0};
  Vec2 velocity_{0, 0};
  Vec2 previousPosition_{0, 0};
  bool dragging_ = false;
};

}  // namespace platform
