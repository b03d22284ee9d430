#include "clash/weapons/ArcheryWeaponInfo.h"

#include <algorithm>

#include "clash/inventory/WeaponInventoryBtn.h"
#include "platform/store/KeyValueStore.h"

namespace {

// A default weapon never shows fewer: its stock is endless.
constexpr int kEndlessStock = 16;

}  // namespace

std::string ArcheryWeaponInfo::PrefsKey() const {
  return std::string(NameOf(weaponType)) + "_" + std::to_string(itemID);
}

void ArcheryWeaponInfo::SetProjectilesCount(int value) {
  if (store) store->SetInt(PrefsKey(), value);
}

int ArcheryWeaponInfo::GetMinimumProjectiles() const {
  if (!store) return isUnlockedByDefault ? kEndlessStock : 0;
  const std::string key = PrefsKey();
  if (isUnlockedByDefault) return std::max(store->GetInt(key, 0), kEndlessStock);
  // The first two weapons of a tab come with one reward's worth; the others start locked.
  const int firstStock = itemID == 0 || itemID == 1 ? rewardedProjectiles : 0;
  return store->GetInt(key, firstStock);
}

void ArcheryWeaponInfo::ProjectilesCount(bool increment) {
  if (increment) {
    SetProjectilesCount(rewardedProjectiles);  // a refill, not an addition
    SetCurrentWeaponIndex();
  } else {
    SetProjectilesCount(projectilesCount() - 1);
  }
  if (WeaponInventoryBtn* card = inventoryBtn.get()) card->RefreshLockStatus(true);
}

void ArcheryWeaponInfo::Selected(bool status) {
  if (WeaponInventoryBtn* card = inventoryBtn.get()) card->isSelected(status);
}

void ArcheryWeaponInfo::SetCurrentWeaponIndex() {
  if (store) store->SetString(CurrentWeaponPrefsKey, PrefsKey());
}
