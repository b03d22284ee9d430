/*
 * Resizes an element to the preferred size of the LayoutGroup on the same object, on the axes set
 * to PreferredSize. Layout calls Fit before it places the element and its children.
 */
#include "platform/ui/ContentSizeFitter.h"

#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"

namespace platform {

// The first call reports a change, so initial settings get laid out. The |= form evaluates both
// comparisons even when the first already found a change.
bool ContentSizeFitter::TakeSettingsChange() {
  bool changed = !settingsKnown_;
  settingsKnown_ = true;
  changed |= Changed(lastHorizontal_, horizontalFit);
  changed |= Changed(lastVertical_, verticalFit);
  return changed;
}

void ContentSizeFitter::Fit() {
  LayoutGroup* group = GetComponent<LayoutGroup>();
  RectTransform* rect = GetComponent<RectTransform>();
  if (!group || !rect) return;
  if (horizontalFit == FitMode::PreferredSize) {
    rect->SetSizeWithCurrentAnchors(RectAxis::Horizontal, group->PreferredSize(RectAxis::Horizontal));
  }
  if (verticalFit == FitMode::PreferredSize) {
    rect->SetSizeWithCurrentAnchors(RectAxis::Vertical, group->PreferredSize(RectAxis::Vertical));
  }
}

}  // namespace platform
