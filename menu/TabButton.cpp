/*
 * Shows or hides a tab's parts according to its lock and its selection.
 */
#include "menu/TabButton.h"

#include "menu/SceneRefs.h"

void TabButton::UpdateTabBtn(bool locked) {
  isLocked = locked;
  if (locked) {
    menu::SetShown(unselectedTitle, false);
    return;
  }
  menu::SetShown(lockOverlay, false);
  if (platform::Button* b = button.get()) b->SetInteractable(true);
  // Shown whatever the selection, so PressedState must run after an unlock to set the titles
  // right.
  menu::SetShown(unselectedTitle, true);
}

void TabButton::PressedState(bool pressed) {
  if (isLocked) return;
  menu::SetShown(selectedIcon, pressed);
  menu::SetShown(selectedTitle, pressed);
  menu::SetShown(model, pressed);
  menu::SetShown(unselectedTitle, !pressed);
}
