// The rectangle of a user-interface element, laid out inside its parent's rectangle. Anchors
// (fractions of the parent rectangle) fix the reference area, the pivot is the element's own
// origin (a fraction of its size), anchoredPosition places the pivot relative to the anchors'
// reference point, and sizeDelta is the size beyond the anchors' span. Units are canvas units;
// the canvas scales them to pixels.
//
// The element's Transform local position is kept at its pivot relative to the parent's pivot, so
// UI world positions are screen pixels (the canvas root sits at the screen centre with the scale
// factor as its scale) and rotations and scales set on the Transform apply as for any object.
//
// Layout is kept between frames: a change marks the element and its parent (whose layout group
// or fitter reads its children) for the canvas system's next pass, and the ancestors as having
// something marked below, so a pass visits only what changed.
#pragma once

#include <array>
#include <string>

#include "platform/math/Rect.h"
#include "platform/object/Component.h"

namespace platform {

enum class RectAxis { Horizontal = 0, Vertical = 1 };

class RectTransform final : public Component {
 public:
  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  Vec2 pivot() const { return pivot_; }
  Vec2 anchoredPosition() const { return anchoredPosition_; }
  Vec2 sizeDelta() const { return sizeDelta_; }

  void SetAnchorMin(Vec2 anchor);
  void SetAnchorMax(Vec2 anchor);
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 pivot);
  void SetAnchoredPosition(Vec2 position);
  void SetSizeDelta(Vec2 size);
  // Sizes the element along one axis, whatever its anchors span.
  void SetSizeWithCurrentAnchors(RectAxis axis, float size);
  // Anchors over the whole parent; the corners sit at these offsets from the parent's lower-left
  // and upper-right corners (a 10-unit margin is {10, 10} and {-10, -10}).
  void Stretch(Vec2 offsetMin = {0, 0}, Vec2 offsetMax = {0, 0});

  // The rectangle in this element's local space: its lower-left corner relative to the pivot.
  Rect rect() const;
  // The same inside `parentArea`, the parent element's rect() (see SyncTransform).
  Rect RectIn(const Rect& parentArea) const;
  // The parent element, or null at the top of a UI tree.
  RectTransform* parentRect() const;
  // Corners in screen pixels: lower-left, upper-left, upper-right, lower-right.
  std::array<Vec2, 4> GetWorldCorners() const;
  // Axis-aligned bounds of the corners, in pixels.
  Rect screenRect() const;

  // Moves the Transform to the pivot, and the children to theirs when this rectangle changed.
  void SyncTransform();
  // The same inside `parentArea`, the parent element's rect(), for a caller that knows it
  // already (the layout pass walks down the tree) and so spares the climb to the root.
  void SyncTransform(const Rect& parentArea);
  void SyncHierarchy();

  // Marks this element and its parent for the next layout pass.
  void MarkLayoutDirty();
  // After a move to another parent: this element's and its descendants' rectangles and places
  // are laid out again at the next pass.
  void InvalidateHierarchy();
  struct LayoutFlags {
    bool self = false;   // this element's fitter, place and layout group are due
    bool below = false;  // something under it is marked
  };
  // The flags for the layout pass, cleared: what the pass itself changes marks anew.
  LayoutFlags TakeLayoutFlags();
  bool layoutPending() const { return layoutDirty_ || subtreeDirty_; }

 protected:
  void Awake() override;

 private:
  Vec2 PivotInParent(const Rect& parent) const;
  void MarkAncestors();

  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 anchoredPosition_{0, 0};
  Vec2 sizeDelta_{100, 100};
  // rect() is read many times a frame (drawing, raycasts, layout groups); it changes only with
  // this element's anchors, pivot or size, or its parent's rectangle, all of which clear this.
  mutable Rect rect_;
  mutable bool rectKnown_ = false;
  bool layoutDirty_ = true;
  bool subtreeDirty_ = false;
};

// A new UI object with its RectTransform, under `parent` when given.
RectTransform& CreateUiObject(World& world, std::string name, RectTransform* parent = nullptr);

}  // namespace platform
