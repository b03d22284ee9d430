// The clash weapons as content/data/clashweapons.json lists them: each weapon's data asset and
// the looks its model and projectile templates are built from.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "clash/weapons/ArcheryWeaponInfo.h"
#include "platform/math/Math.h"

namespace content {

struct ClashWeaponLook {
  std::string projectileAsset;  // path the projectile template is registered under
  platform::Color body;
  platform::Color accent;
  platform::Color trail;
  float size = 1;  // scale of the model and its projectile
};

struct ClashWeapon {
  ArcheryWeaponInfo info;
  ClashWeaponLook look;
};

struct ClashWeaponData {
  std::vector<ClashWeapon> weapons;  // in file order: the tabs' card order within each type

  // The weapon of `type` at `itemID`; null when there is none.
  const ClashWeapon* Find(DaderedOdidaWeaponType type, int itemID) const;
};

// At least two weapons of every type, ids unique within a type, asset paths unique. A malformed
// file throws ContentError.
ClashWeaponData LoadClashWeaponData(const std::filesystem::path& file);

}  // namespace content
