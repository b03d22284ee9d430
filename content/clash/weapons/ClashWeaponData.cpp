/*
 * Loads the weapon list from a JSON file into typed records and rejects entries that break the
 * rules the game relies on. Each entry is checked by itself, then against the weapons already
 * accepted, and counts and numbering are checked once the list is complete. That order matters:
 * the numbering check is sound only because repeated ids were refused before it.
 */
#include "content/clash/weapons/ClashWeaponData.h"

#include <algorithm>
#include <array>
#include <set>

#include "content/JsonField.h"

namespace content {
namespace {

constexpr std::size_t kMinimumPerType = 2;
constexpr std::array kWeaponTypes{DaderedOdidaWeaponType::Bow, DaderedOdidaWeaponType::Spear,
                                  DaderedOdidaWeaponType::Axe};

// The cuts a weapon of `type` may have.
bool Fits(WeaponShape shape, DaderedOdidaWeaponType type) {
  switch (type) {
    case DaderedOdidaWeaponType::Bow: return shape == WeaponShape::Plain || shape == WeaponShape::Recurve;
    case DaderedOdidaWeaponType::Spear:
      return shape == WeaponShape::Leaf || shape == WeaponShape::Crystal || shape == WeaponShape::Broad;
    case DaderedOdidaWeaponType::Axe: return shape == WeaponShape::Single || shape == WeaponShape::Double;
    // None fits no shape and falls through to false. Without a default case, a compiler can warn
    // when a new type is added and not handled here.
    case DaderedOdidaWeaponType::None: break;
  }
  return false;
}

ClashWeapon ReadWeapon(const JsonField& entry) {
  ClashWeapon weapon;
  ArcheryWeaponInfo& info = weapon.info;
  info.displayName = entry.Field("displayName").String();
  const JsonField type = entry.Field("weaponType");
  info.weaponType = type.Enum<DaderedOdidaWeaponType>("DaderedOdidaWeaponType");
  // Nothing after a Fail call deals with the bad value, here or below, so the checks rely on Fail
  // not returning.
  if (info.weaponType == DaderedOdidaWeaponType::None) type.Fail("Bow, Spear or Axe");
  info.itemID = entry.Field("itemID").NonNegativeInt();
  info.holderIndex = entry.Field("holderIndex").NonNegativeInt();
  info.projectionOffsets = entry.Field("projectionOffsets").Vec2();
  info.isUnlockedByDefault = entry.Field("isUnlockedByDefault").Bool();
  info.icon = entry.Field("icon").String();
  info.cardSprite = entry.Field("cardSprite").String();
  info.damageInfo = entry.Field("damageInfo").NonNegativeInt();
  const JsonField reward = entry.Field("rewardedProjectiles");
  info.rewardedProjectiles = reward.NonNegativeInt();
  // An ad that refills nothing would leave a spent weapon locked for good.
  if (!info.isUnlockedByDefault && info.rewardedProjectiles == 0) {
    reward.Fail("at least 1 for a weapon not unlocked by default");
  }
  info.weaponAssetPath = entry.Field("weaponAssetPath").String();
  const JsonField look = entry.Field("look");
  const JsonField shape = look.Field("shape");
  weapon.look.shape = shape.Enum<WeaponShape>("WeaponShape");
  if (!Fits(weapon.look.shape, info.weaponType)) {
    shape.Fail("a shape of a " + std::string(NameOf(info.weaponType)) +
               " (Plain or Recurve bows, Leaf, Crystal or Broad spears, Single or Double axes)");
  }
  weapon.look.projectileAsset = look.Field("projectileAsset").String();
  weapon.look.body = look.Field("body").Color();
  weapon.look.accent = look.Field("accent").Color();
  weapon.look.trail = look.Field("trail").Color();
  weapon.look.size = look.Field("size").PositiveFloat();
  return weapon;
}

}  // namespace

// Ids are unique within a type only, so both parts are needed: a bow and a spear may both be 0.
// The result is null when nothing matches, and otherwise points into the vector, so it is good
// only until weapons changes.
const ClashWeapon* ClashWeaponData::Find(DaderedOdidaWeaponType type, int itemID) const {
  const auto found = std::find_if(weapons.begin(), weapons.end(), [&](const ClashWeapon& w) {
    return w.info.weaponType == type && w.info.itemID == itemID;
  });
  return found == weapons.end() ? nullptr : &*found;
}

ClashWeaponData LoadClashWeaponData(const std::filesystem::path& file) {
  const JsonField root = JsonField::Load(file);
  const JsonField list = root.Field("weapons");
  ClashWeaponData data;
  std::set<std::string, std::less<>> paths;
  for (const JsonField& entry : list.Array()) {
    ClashWeapon weapon = ReadWeapon(entry);
    // Has to run before the weapon is added, or each one would find itself.
    if (data.Find(weapon.info.weaponType, weapon.info.itemID)) entry.Field("itemID").Fail("an id unused in its type");
    // Both kinds of path share one set, so a weapon's path may not match any projectile's either,
    // including its own: the second insert would then report a repeat.
    if (!paths.insert(weapon.info.weaponAssetPath).second || !paths.insert(weapon.look.projectileAsset).second) {
      entry.Fail("asset paths no other weapon uses");
    }
    data.weapons.push_back(std::move(weapon));
  }
  // Counts can be judged only after the whole list is read, since a type's weapons may stand
  // anywhere in it.
  for (DaderedOdidaWeaponType type : kWeaponTypes) {
    const auto count = std::count_if(data.weapons.begin(), data.weapons.end(),
                                     [type](const ClashWeapon& w) { return w.info.weaponType == type; });
    if (static_cast<std::size_t>(count) < kMinimumPerType) {
      list.Fail("at least two weapons of type " + std::string(NameOf(type)));
    }
    // The weapon panel places a type's cards by id and finds "Bow_2" as its third card.
    for (int id = 0; id < count; ++id) {
      // Bows with ids 0, 1 and 3 give a count of 3, so 0, 1 and 2 are looked for and 2 is missing.
      // Ids 2, 0 and 1 pass, as their order in the file does not matter.
      if (!data.Find(type, id))
        list.Fail("the ids of the " + std::string(NameOf(type)) + "s numbered from 0 without a gap");
    }
  }
  return data;
}

}  // namespace content
