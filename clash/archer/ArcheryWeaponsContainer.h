// The weapon objects an archer has made for one weapon type, indexed by the weapon's itemID and
// made the first time each is loaded.
#pragma once

#include <vector>

#include "platform/core/Ref.h"

class ArcheryWeapon;

struct ArcheryWeaponsContainer {
  std::vector<platform::Ref<ArcheryWeapon>> weaponObject;
};
