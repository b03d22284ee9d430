// The tab switcher of the inventory screen: bows, arrows and characters, one inventory menu each.
#pragma once

#include <vector>

#include "core/InventoryDataScriptable.h"
#include "menu/InventoryMenu.h"
#include "menu/TabButton.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Ref.h"
#include "platform/object/Component.h"

class ShopManager final : public platform::Component {
 public:
  std::vector<platform::Ref<TabButton>> inventoryTabButtons;
  std::vector<platform::Ref<InventoryMenu>> InventoryMenus;
  platform::Ref<platform::AudioSource> audioSource;
  platform::AudioClipPtr clickClip;
  InventoryDataScriptable* inventoryDataScriptable = nullptr;

  void InventoryTabButton(TabButton& tab);

 protected:
  void Start() override;
};
