// The base of components that place their children: padding inside the rectangle, where the
// block of children sits when there is room to spare, and the size the children need (which a
// ContentSizeFitter on the same object applies). Children are placed from the top-left corner:
// the group sets their anchors to it and their sizes and positions from it; inactive children
// are skipped. The canvas system runs every group once a frame, parents before children.
#pragma once

#include <vector>

#include "platform/object/Component.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextAnchor.h"

namespace platform {

struct RectOffset {
  float left = 0, right = 0, top = 0, bottom = 0;
  float horizontal() const { return left + right; }
  float vertical() const { return top + bottom; }
};

class LayoutGroup : public Component {
 public:
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  virtual void SetLayout() = 0;
  // Along the axis, padding included.
  virtual float PreferredSize(RectAxis axis) = 0;

 protected:
  LayoutGroup() = default;
  // Active children with a rectangle, in sibling order (the storage is reused).
  const std::vector<RectTransform*>& CollectChildren();
  RectTransform& rectTransform() const;
  // Distance from the top-left corner (inner side of the padding) at which a block of
  // `required` units starts, following childAlignment.
  float StartOffset(RectAxis axis, float required) const;
  // Puts a child's rectangle at `position` (from the left or from the top) with `size`.
  static void SetChildAlongAxis(RectTransform& child, RectAxis axis, float position, float size);

 private:
  std::vector<RectTransform*> children_;
};

}  // namespace platform
