/*
 * Writes the tab's name into each assigned text, passes button clicks to the callback the panel
 * supplies, and switches the outline that marks the open tab.
 */
#include "clash/inventory/WeaponInventoryTab.h"

#include "platform/object/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

void WeaponInventoryTab::Init(const std::string& name, std::function<void()> onClick) {
  for (const platform::Ref<platform::Text>& holder : nameHolders) {
    if (holder) holder->SetText(name);
  }
  if (platform::Button* button = onClickBtn.get()) button->onClick.Subscribe(std::move(onClick));
}

void WeaponInventoryTab::Selected(bool status) {
  if (platform::GameObject* outline = selectedOutline.get()) outline->SetActive(status);
}
