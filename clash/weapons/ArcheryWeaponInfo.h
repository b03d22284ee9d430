// The data asset of one clash weapon: its kind and place in its kind's tab, which hand carries
// its model, its damage, its card artwork and stock rules, and the path of its model template.
// Loaded from content/data/clashweapons.json; only the clash mode reads it. Its stock of
// projectiles is stored under its key (type name + "_" + itemID); the weapon panel links the
// asset to the store and to the card that shows it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/DaderedOdidaWeaponType.h"
#include "platform/core/Ref.h"
#include "platform/math/Math.h"

class WeaponInventoryBtn;

namespace platform {
class KeyValueStore;
}  // namespace platform

struct ArcheryWeaponInfo {
  static constexpr std::string_view CurrentWeaponPrefsKey = "weaponEquipped";

  std::string displayName;
  DaderedOdidaWeaponType weaponType = DaderedOdidaWeaponType::Bow;
  std::int32_t itemID = 0;
  std::int32_t holderIndex = 0;
  platform::Vec2 projectionOffsets{0, 0};  // trajectory-preview corrections
  bool isUnlockedByDefault = false;        // an endless stock
  std::string icon;                        // sprite names of the card artwork
  std::string cardSprite;
  std::int32_t damageInfo = 0;
  std::int32_t rewardedProjectiles = 0;  // stock granted by one rewarded advertisement
  std::string weaponAssetPath;           // the weapon model template (ClashAssets)

  // --- run-time links, set by the weapon panel ------------------------------------------
  platform::KeyValueStore* store = nullptr;
  platform::Ref<WeaponInventoryBtn> inventoryBtn;

  // type name + "_" + itemID: the key of the stock, and the "weaponEquipped" value.
  std::string PrefsKey() const;
  int projectilesCount() const { return GetMinimumProjectiles(); }
  void SetProjectilesCount(int value);
  int GetMinimumProjectiles() const;
  // true: refilled by a rewarded advertisement (and equipped); false: one projectile thrown.
  void ProjectilesCount(bool increment);
  void Selected(bool status);
  // Stores this weapon as the equipped one.
  void SetCurrentWeaponIndex();
};
