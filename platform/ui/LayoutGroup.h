// The base of components that place their children: padding inside the rectangle, where the
// block of children sits when there is room to spare, and the size the children need (which a
// ContentSizeFitter on the same object applies). Children are placed from the top-left corner:
// the group sets their anchors to it and their sizes and positions from it; inactive children
// are skipped. The canvas system runs a group when it, its settings or its children changed,
// parents before children.
#pragma once

#include <vector>

#include "platform/ui/LayoutController.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextAnchor.h"

namespace platform {

struct RectOffset {
  float left = 0, right = 0, top = 0, bottom = 0;
  float horizontal() const { return left + right; }
  float vertical() const { return top + bottom; }
  bool operator==(const RectOffset&) const = default;
};

class LayoutGroup : public LayoutController {
 public:
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  virtual void SetLayout() = 0;
  // Along the axis, padding included.
  virtual float PreferredSize(RectAxis axis) = 0;
  // The padding, alignment, the subclass's settings and how many children take part.
  bool TakeSettingsChange() final;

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
  virtual bool TakeOwnSettingsChange() = 0;

 private:
  std::vector<RectTransform*> children_;
  RectOffset lastPadding_;
  TextAnchor lastAlignment_ = TextAnchor::UpperLeft;
  std::size_t lastLiveChildren_ = 0;
  bool settingsKnown_ = false;
};

}  // namespace platform
