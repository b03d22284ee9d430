// The clash weapons as objects: for every weapon of the data file, a model template (the bow,
// spear or axe held in the hand, with its weapon component) under its weaponAssetPath and a
// projectile template (arrow, spear or axe in flight: trigger, tip ray, trail, follow and
// slow-motion views, hit particles on sand and on a body, sounds) under its projectileAsset,
// both registered in the world's ClashAssets. Models follow the rig's holder convention: +Z at
// the target, +Y the weapon's up; projectiles fly nose first along +Z.
#pragma once

#include "content/clash/weapons/ClashWeaponData.h"
#include "platform/physics/LayerMask.h"

namespace platform {
class World;
}  // namespace platform

namespace content::clash {

// The layer projectiles fly on: no ray or body of the fight looks for it.
inline constexpr int kProjectileLayer = 11;

// Registers every weapon's model and projectile template; projectiles strike `hittable`.
void RegisterWeaponTemplates(platform::World& world, const ClashWeaponData& weapons, platform::LayerMask hittable);

}  // namespace content::clash
