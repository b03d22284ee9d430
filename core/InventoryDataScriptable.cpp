/*
 * Keeps one equipped item name per tab in the key-value store and reads it back by kind. The three
 * save methods fill in a default only where nothing is stored yet, flushing after they write. The
 * loads share one search that strips the kind's suffix and tests the rest against that kind's name
 * table, so the table decides what counts as a bow, arrow or character.
 */
#include "core/InventoryDataScriptable.h"

#include "core/ArrowType.h"
#include "core/BowType.h"
#include "core/ButtonType.h"
#include "core/CharacterType.h"
#include "core/StringsScript.h"

namespace {

std::string EquippedKey(ButtonType tab) { return std::string(StringsScript::Equipped) + std::string(NameOf(tab)); }

std::string WithoutEvery(std::string text, std::string_view removed) {
  // An empty pattern is found at every position and erases nothing, so without this exit the loop
  // would never end.
  if (removed.empty()) return text;
  for (auto at = text.find(removed); at != std::string::npos; at = text.find(removed, at))
    text.erase(at, removed.size());
  return text;
}

}  // namespace

void InventoryDataScriptable::SaveDefaultCharacter() {
  // Either the marker or an existing key stops the write, so a character already equipped is not
  // overwritten.
  if (store_.GetInt(StringsScript::DefaultCharacter, 0) > 0 || store_.HasKey(EquippedKey(ButtonType::Skins))) return;
  store_.SetString(EquippedKey(ButtonType::Skins), "Defalut");
  store_.SetInt(StringsScript::DefaultCharacter, 1);
  store_.Flush();
}

void InventoryDataScriptable::SaveDefaultBow() {
  if (store_.GetInt(StringsScript::DefaultBow, 0) > 0 || store_.HasKey(EquippedKey(ButtonType::Bow))) return;
  store_.SetString(EquippedKey(ButtonType::Bow), "ForestCabinBow");
  store_.Flush();
}

void InventoryDataScriptable::SaveDefaultArrow() {
  if (store_.GetInt(StringsScript::DefaultArrow, 0) > 0 || store_.HasKey(EquippedKey(ButtonType::Arrow))) return;
  store_.SetString(EquippedKey(ButtonType::Arrow), "TrainingArrow");
  store_.Flush();
}

template <typename Kind>
std::string InventoryDataScriptable::LoadEquipped(std::string_view removed) {
  // Tries the tabs in table order and lets the parsed kind, not the tab, decide. With
  // "ForestCabinBow" and "TrainingArrow" stored, an arrow search rejects the first, then strips
  // the second to "Training" and returns the full "TrainingArrow". equippedItemStr keeps the last
  // name read, even when none matches.
  for (const auto& [tab, name] : EnumNames<ButtonType>::table) {
    const std::string key = EquippedKey(tab);
    if (!store_.HasKey(key)) continue;
    equippedItemStr = store_.GetString(key);
    if (TryParseEnum<Kind>(WithoutEvery(equippedItemStr, removed))) return equippedItemStr;
  }
  return {};
}

std::string InventoryDataScriptable::LoadEquippedBow() { return LoadEquipped<BowType>("Bow"); }
std::string InventoryDataScriptable::LoadEquippedArrow() { return LoadEquipped<ArrowType>("Arrow"); }
// Character names are parsed whole, so nothing is removed.
std::string InventoryDataScriptable::LoadEquippedCharacter() { return LoadEquipped<CharacterType>({}); }

CharacterType EquippedCharacter(InventoryDataScriptable& inventory) {
  // An empty answer matches no row, so it too yields the default character.
  return TryParseEnum<CharacterType>(inventory.LoadEquippedCharacter()).value_or(CharacterType::Defalut);
}
