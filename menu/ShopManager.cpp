/*
 * Switches the shop between its inventory menus: the chosen tab's type decides which tabs look
 * pressed and which menus are active.
 */
#include "menu/ShopManager.h"

#include "menu/SceneRefs.h"

void ShopManager::Start() {
  for (const platform::Ref<TabButton>& ref : inventoryTabButtons) {
    TabButton* tab = ref.get();
    if (tab && tab->button) tab->button->onClick.Subscribe([this, tab] { InventoryTabButton(*tab); });
  }
  // The first tab is opened through the click handler, so its sound and haptic play here too.
  if (!inventoryTabButtons.empty() && inventoryTabButtons.front()) InventoryTabButton(*inventoryTabButtons.front());
}

void ShopManager::InventoryTabButton(TabButton& selected) {
  menu::PlayOneShot(audioSource, clickClip);
  for (const platform::Ref<TabButton>& tab : inventoryTabButtons) {
    if (tab) tab->PressedState(tab->type == selected.type);
  }
  for (const platform::Ref<InventoryMenu>& menu : InventoryMenus) {
    if (!menu) continue;
    // Tabs and menus are matched by type, not by position, so the two lists may be ordered
    // differently.
    const bool shown = menu->type == selected.type;
    menu->gameObject().SetActive(shown);
    menu->MenuDetailsHolder(shown);
  }
  menu::Haptic(platform::HapticPreset::Selection);
}
