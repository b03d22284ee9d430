// The clash weapons as content/data/clashweapons.json lists them: each weapon's data asset and
// the looks its model and projectile templates are built from.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "clash/weapons/ArcheryWeaponInfo.h"
#include "platform/math/Math.h"

namespace content {

// The cut of a weapon's model and projectile beyond its colours: a bow's tips (plain or curling
// forward), a spear's head (leaf, ice crystal, broad and barbed), an axe's head (one blade or two).
enum class WeaponShape { Plain, Recurve, Leaf, Crystal, Broad, Single, Double };

struct ClashWeaponLook {
  WeaponShape shape = WeaponShape::Plain;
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

// At least two weapons of every type, ids 0, 1, 2 ... within a type, asset paths unique, a cut that
// fits the type, and a reward of at least one for every weapon not unlocked by default. A
// malformed file throws ContentError.
ClashWeaponData LoadClashWeaponData(const std::filesystem::path& file);

}  // namespace content

template <>
struct EnumNames<content::WeaponShape> {
  static constexpr std::array<std::pair<content::WeaponShape, std::string_view>, 7> table{{
      {content::WeaponShape::Plain, "Plain"},
      {content::WeaponShape::Recurve, "Recurve"},
      {content::WeaponShape::Leaf, "Leaf"},
      {content::WeaponShape::Crystal, "Crystal"},
      {content::WeaponShape::Broad, "Broad"},
      {content::WeaponShape::Single, "Single"},
      {content::WeaponShape::Double, "Double"},
  }};
};
