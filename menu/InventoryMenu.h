// One tab of the inventory screen: the grid of item cards, the selected item's stats and preview
// model, and the one action button (buy, equip or play) for it. A purchase takes the price and
// records the item and the equipped choice in one atomic store change.
#pragma once

#include <string>
#include <vector>

#include "core/ButtonType.h"
#include "core/PlayerDataScriptable.h"
#include "menu/FrontMenuPanel.h"
#include "menu/MenuItemButton.h"
#include "menu/MenuManager.h"
#include "menu/PopupManager.h"
#include "menu/SkinData.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Ref.h"
#include "platform/object/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

class InventoryMenu final : public platform::Component {
 public:
  static constexpr int kCardsPerRow = 4;
  static constexpr int kLastSnapRow = 2;
  static constexpr float kSnapSeconds = 0.25f;
  static constexpr float kFillDoneEpsilon = 0.001f;

  ButtonType type = ButtonType::Bow;
  std::vector<platform::Ref<MenuItemButton>> menuButtons;
  platform::Ref<platform::RectTransform> levelButtonsScrollRect;  // the grid's content
  std::vector<SkinData> skinsData;
  platform::Ref<platform::Text> detail_1;
  platform::Ref<platform::Text> detail_2;
  platform::Ref<platform::Image> fillBar_1;
  platform::Ref<platform::Image> fillBar_2;
  float targetFill_1 = 0;
  float targetFill_2 = 0;
  float fillLerpSpeed = 5;
  bool isLerpingFill1 = false;
  bool isLerpingFill2 = false;
  platform::Ref<platform::GameObject> DetailsHolder;
  platform::Ref<platform::Button> equipButton;
  platform::Ref<platform::Button> buyButton;
  platform::Ref<platform::Button> PlayButton;
  platform::Ref<platform::AudioSource> audioSource;
  platform::AudioClipPtr clickClip;
  platform::AudioClipPtr boughtClip;
  platform::Ref<FrontMenuPanel> frontMenuPanel;
  PlayerDataScriptable* playerDataScriptable = nullptr;
  platform::Ref<PopupManager> popupManager;
  platform::Ref<MenuManager> menuManager;
  int currentEquippedIndex = 0;
  float oneTileSize = 0;
  int rowNumber = 0;
  platform::Ref<platform::GridLayoutGroup> currentGridLayoutGroup;

  void MenuButtons(MenuItemButton& card);
  void EquipSkin(MenuItemButton& card);
  void BuySkin(MenuItemButton& card);
  void OnPlayButtonClick(ButtonType tab);
  void SnapToEquippedItem();
  void MenuSelectedButton();
  void MenuDetailsHolder(bool shown);

 protected:
  void OnEnable() override;
  void Start() override;
  void Update() override;

 private:
  platform::KeyValueStore& store() const;
  // "Bought" + the item's name and "Equipped" + the tab's name, each in its own kept buffer.
  const std::string& BoughtKey(SelectedInventoryItemType item);
  const std::string& EquippedKey(ButtonType tab);
  bool ModeLocked() const;
  void ShowPlayButtonUnlessLocked();
  // Takes the price; false (and the matching popup) when the balance is too small.
  bool TakePrice(const MenuItemButton& card);
  static void LerpFill(platform::Image* bar, float target, float factor, bool& lerping);

  std::string boughtKey_;
  std::string equippedKey_;
};
