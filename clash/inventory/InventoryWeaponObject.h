// One tab of the duel's weapon panel: its content, its tab button, and its weapons with their
// cards in card order.
#pragma once

#include <vector>

#include "platform/core/Ref.h"

struct ArcheryWeaponInfo;
class WeaponInventoryBtn;
class WeaponInventoryTab;

namespace platform {
class GameObject;
}  // namespace platform

struct InventoryWeaponObject {
  platform::Ref<platform::GameObject> weaponTab;
  platform::Ref<WeaponInventoryTab> weaponTabBtn;
  std::vector<ArcheryWeaponInfo*> weaponsInfo;  // the run's data assets, owned by the game data
  std::vector<platform::Ref<WeaponInventoryBtn>> weaponsBtns;
};
