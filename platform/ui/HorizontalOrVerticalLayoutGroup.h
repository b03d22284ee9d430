// Lays the children out in one row (HorizontalLayoutGroup) or one column (VerticalLayoutGroup),
// spacing apart, keeping each child's own size unless the group controls it: a controlled
// axis fills the space (equal shares along the row or column, the full inner size across it).
#pragma once

#include "platform/ui/LayoutGroup.h"

namespace platform {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool childControlWidth = false;
  bool childControlHeight = false;

  void SetLayout() override;
  float PreferredSize(RectAxis axis) override;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(RectAxis along) : along_(along) {}
  bool TakeOwnSettingsChange() override;

 private:
  bool Controls(RectAxis axis) const { return axis == RectAxis::Horizontal ? childControlWidth : childControlHeight; }
  void LayoutAlong(const std::vector<RectTransform*>& children);
  void LayoutAcross(const std::vector<RectTransform*>& children);

  RectAxis along_;
  float lastSpacing_ = 0;
  bool lastControlWidth_ = false;
  bool lastControlHeight_ = false;
};

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(RectAxis::Horizontal) {}
};

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(RectAxis::Vertical) {}
};

}  // namespace platform
