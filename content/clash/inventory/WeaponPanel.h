// The duel's weapon panel as the player sees it: a sheet along the bottom of the screen with a
// tab per weapon type (bows, spears, axes), a card per weapon (picture, damage "+N", stock "XN",
// the lock with the reward amount and an ad mark, the selection mark) and the aim-assistance
// button with its charges and lock. The cards show the run's weapon assets
// (GameData::clashWeapons) and keep their stocks in the world's store.
#pragma once

class WeaponInventory;

namespace platform {
class RectTransform;
class World;
}  // namespace platform

namespace content::clash {

// Builds the panel under `canvas` (a portrait screen canvas) and returns its component, already
// initialised: the equipped weapon ("weaponEquipped") is chosen and its tab shown. The panel
// starts hidden; the player's turn shows it with WeaponInventory::SetActive(true).
WeaponInventory& BuildWeaponPanel(platform::World& world, platform::RectTransform& canvas);

}  // namespace content::clash
