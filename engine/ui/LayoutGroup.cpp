/*
 * Holds what the layout groups share: choosing the children that take part, noticing changed
 * settings, and turning alignment and padding into child positions. Derived groups call
 * CollectChildren, then StartOffset for the block, then SetChildAlongAxis for each child and axis.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/object/GameObject.h"

namespace platform {

// The result refers to a member that is refilled here, so the next call overwrites it.
const std::vector<RectTransform*>& LayoutGroup::CollectChildren() {
  children_.clear();
  for (const auto& child : gameObject().children()) {
    if (!child->activeSelf() || child->IsDestroyed()) continue;
    if (RectTransform* rect = child->GetComponent<RectTransform>()) children_.push_back(rect);
  }
  return children_;
}

bool LayoutGroup::TakeSettingsChange() {
  // A child destroyed this frame leaves its parent's list only at the end of the frame, so the
  // count of those still taking part is what tells the group.
  std::size_t live = 0;
  for (const auto& child : gameObject().children()) live += child->activeSelf() && !child->IsDestroyed() ? 1 : 0;
  // The first call reports a change whatever the settings are, so a new group is laid out once.
  bool changed = !settingsKnown_;
  settingsKnown_ = true;
  changed |= Changed(lastPadding_, padding);
  changed |= Changed(lastAlignment_, childAlignment);
  changed |= Changed(lastLiveChildren_, live);
  changed |= TakeOwnSettingsChange();
  return changed;
}

RectTransform& LayoutGroup::rectTransform() const {
  if (RectTransform* rect = GetComponent<RectTransform>()) return *rect;
  return gameObject().AddComponent<RectTransform>();
}

float LayoutGroup::StartOffset(RectAxis axis, float required) const {
  const bool horizontal = axis == RectAxis::Horizontal;
  const float available = rectTransform().rect().size()[static_cast<int>(axis)];
  // With 300 available, 200 required and padding of 10 on both sides, 80 are left over; a fraction
  // of 0.5 starts the block at 10 + 40 = 50.
  const float surplus = available - required - (horizontal ? padding.horizontal() : padding.vertical());
  const float alignment = horizontal ? HorizontalFraction(childAlignment) : FromTopFraction(childAlignment);
  return (horizontal ? padding.left : padding.top) + surplus * alignment;
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, RectAxis axis, float position, float size) {
  const int i = static_cast<int>(axis);
  // Both anchors at the parent's top left make sizeDelta the child's actual size.
  child.SetAnchors({0, 1}, {0, 1});
  Vec2 sizeDelta = child.sizeDelta();
  sizeDelta[i] = size;
  child.SetSizeDelta(sizeDelta);
  Vec2 anchored = child.anchoredPosition();
  const float pivot = child.pivot()[i];
  // Positions count downwards from the top but y points up: position 20, size 40 and pivot 0.5
  // give -40.
  anchored[i] = axis == RectAxis::Horizontal ? position + size * pivot : -position - size * (1 - pivot);
  child.SetAnchoredPosition(anchored);
}

}  // namespace platform
