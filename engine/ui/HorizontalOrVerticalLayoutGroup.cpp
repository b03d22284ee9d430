/*
 * Lines children up in a row or column along the axis along_. SetLayout first spreads them along
 * that axis and then aligns them across it, and PreferredSize reports the room their current sizes
 * need. An axis under the group's control has its child sizes set from the inner area; otherwise
 * children keep their own.
 */
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

namespace platform {
namespace {

RectAxis Other(RectAxis axis) { return axis == RectAxis::Horizontal ? RectAxis::Vertical : RectAxis::Horizontal; }

float Inner(const RectTransform& rect, const RectOffset& padding, RectAxis axis) {
  return axis == RectAxis::Horizontal ? rect.rect().width - padding.horizontal()
                                      : rect.rect().height - padding.vertical();
}

float SizeOf(const RectTransform& child, RectAxis axis) { return child.rect().size()[static_cast<int>(axis)]; }

}  // namespace

float HorizontalOrVerticalLayoutGroup::PreferredSize(RectAxis axis) {
  const std::vector<RectTransform*>& children = CollectChildren();
  const float pad = axis == RectAxis::Horizontal ? padding.horizontal() : padding.vertical();
  float total = 0;
  for (const RectTransform* child : children) {
    // Sizes add up along the line, but across it the largest child decides. Widths of 50, 80 and
    // 30 with spacing 10 give a row 160 + 20 = 180 wide.
    total = axis == along_ ? total + SizeOf(*child, axis) : std::max(total, SizeOf(*child, axis));
  }
  if (axis == along_ && !children.empty()) total += spacing * static_cast<float>(children.size() - 1);
  return pad + total;
}

bool HorizontalOrVerticalLayoutGroup::TakeOwnSettingsChange() {
  bool changed = Changed(lastSpacing_, spacing);
  changed |= Changed(lastControlWidth_, childControlWidth);
  changed |= Changed(lastControlHeight_, childControlHeight);
  return changed;
}

void HorizontalOrVerticalLayoutGroup::SetLayout() {
  const std::vector<RectTransform*>& children = CollectChildren();
  // LayoutAlong divides by the child count and subtracts one from it, so it needs at least one
  // child.
  if (children.empty()) return;
  LayoutAlong(children);
  LayoutAcross(children);
}

void HorizontalOrVerticalLayoutGroup::LayoutAlong(const std::vector<RectTransform*>& children) {
  const float gaps = spacing * static_cast<float>(children.size() - 1);
  // An inner width of 320 with three children and spacing 10 leaves (320 - 20) / 3 = 100 each. The
  // required size then equals the inner size, so alignment has no surplus to shift.
  const float share = (Inner(rectTransform(), padding, along_) - gaps) / static_cast<float>(children.size());
  float required = gaps;
  for (const RectTransform* child : children) required += Controls(along_) ? share : SizeOf(*child, along_);
  float position = StartOffset(along_, required);
  for (RectTransform* child : children) {
    const float size = Controls(along_) ? share : SizeOf(*child, along_);
    SetChildAlongAxis(*child, along_, position, size);
    position += size + spacing;
  }
}

void HorizontalOrVerticalLayoutGroup::LayoutAcross(const std::vector<RectTransform*>& children) {
  const RectAxis across = Other(along_);
  const float inner = Inner(rectTransform(), padding, across);
  // Each child is aligned by its own size, so children of different heights in a row can start at
  // different offsets.
  for (RectTransform* child : children) {
    const float size = Controls(across) ? inner : SizeOf(*child, across);
    SetChildAlongAxis(*child, across, StartOffset(across, size), size);
  }
}

}  // namespace platform
