/*
 * Stores the interactable flag and, only when it changes, has the Selectables in its hierarchy
 * refresh their state.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/ui/Selectable.h"

namespace platform {

void CanvasGroup::SetInteractable(bool interactable) {
  if (interactable_ == interactable) return;
  interactable_ = interactable;
  for (Selectable* s : gameObject().GetComponentsInChildren<Selectable>(true)) s->RefreshState();
}

}  // namespace platform
