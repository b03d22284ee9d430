/*
 * Switches a shop item's labels between unowned, owned and equipped. BoughtState records the lock
 * that EquippedState(false) reads to choose a label, so it has to run first.
 */
#include "menu/MenuItemButton.h"

#include <string>

#include "menu/SceneRefs.h"

void MenuItemButton::BoughtState(bool bought) {
  isLocked = !bought;
  menu::SetShown(OwnedTextObj, bought);
  menu::SetShown(UnOwnedTextObj, !bought);
}

// Equipped replaces both ownership labels; unequipping brings back the one that matches isLocked.
void MenuItemButton::EquippedState(bool equipped) {
  if (equipped) {
    menu::SetShown(equippedIcon, true);
    menu::SetShown(EquippedTextObj, true);
    menu::SetShown(OwnedTextObj, false);
    menu::SetShown(UnOwnedTextObj, false);
    isEquipped = true;
    return;
  }
  menu::SetShown(UnOwnedTextObj, isLocked);
  menu::SetShown(OwnedTextObj, !isLocked);
  menu::SetShown(EquippedTextObj, false);
  menu::SetShown(equippedIcon, false);
  if (!isLocked) isEquipped = false;
}

void MenuItemButton::PressedState(bool pressed) { menu::SetShown(selectedImage, pressed); }

// Shows BuyAmount as it is now; call it again after changing the price.
void MenuItemButton::SetPriceTexts() {
  if (platform::Text* text = purchaseAmountText.get()) text->SetText(std::to_string(BuyAmount));
}
