// The equipped bow, arrow and character over the "Equipped_" + tab keys, and the defaults written
// on the first start. The stored values are SelectedInventoryItemType names ("ForestCabinBow");
// a load answers the stored name only if it names an item of the kind asked for.
#pragma once

#include <string>
#include <string_view>

#include "core/CharacterType.h"
#include "platform/store/KeyValueStore.h"

class InventoryDataScriptable {
 public:
  explicit InventoryDataScriptable(platform::KeyValueStore& store) : store_(store) {}

  std::string equippedItemStr;

  void SaveDefaultCharacter();
  void SaveDefaultBow();
  void SaveDefaultArrow();

  // The stored item name, or empty when no tab holds a bow (arrow, character) name.
  std::string LoadEquippedBow();
  std::string LoadEquippedArrow();
  std::string LoadEquippedCharacter();

 private:
  template <typename Kind>
  std::string LoadEquipped(std::string_view removed);

  platform::KeyValueStore& store_;
};

// The character the player has equipped: the default one when the stored name is none.
CharacterType EquippedCharacter(InventoryDataScriptable& inventory);
