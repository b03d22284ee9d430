// One item card of an inventory grid: which item it sells, its price and currency, its two stats
// in percent, and the visual parts that show whether it is owned, equipped or selected.
#pragma once

#include <cstdint>

#include "core/ButtonType.h"
#include "core/MenuButtonType.h"
#include "core/SelectedInventoryItemType.h"
#include "platform/core/Ref.h"
#include "platform/object/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

class MenuItemButton final : public platform::Component {
 public:
  ButtonType type = ButtonType::Bow;
  MenuButtonType menuButtonType = MenuButtonType::Bow1;
  SelectedInventoryItemType itemType = SelectedInventoryItemType::ForestCabinBow;

  platform::Ref<platform::Button> button;
  platform::Ref<platform::GameObject> UnPurchasedIcon;
  platform::Ref<platform::GameObject> equippedIcon;
  platform::Ref<platform::GameObject> UnOwnedTextObj;
  platform::Ref<platform::Text> purchaseAmountText;
  platform::Ref<platform::GameObject> OwnedTextObj;
  platform::Ref<platform::GameObject> selectedImage;
  platform::Ref<platform::GameObject> EquippedTextObj;

  bool isLocked = true;  // not owned
  bool isEquipped = false;
  int detail_1 = 0;  // percent
  int detail_2 = 0;
  std::int64_t BuyAmount = 0;  // checked and taken as int32
  bool isBuyOnGold = true;     // false: the price is in gems

  void BoughtState(bool bought);
  void EquippedState(bool equipped);
  void PressedState(bool pressed);
  void SetPriceTexts();
  int GetDetail_1() const { return detail_1; }
  int GetDetail_2() const { return detail_2; }
  int price() const { return static_cast<int>(BuyAmount); }
};
