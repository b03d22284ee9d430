/*
 * Links a weapon to its archer's projectile pool: Init fills the pool and keeps the damage, and
 * Shoot launches a pooled projectile with it. Init must come first, since Shoot does nothing
 * without a pool.
 */
#include "clash/weapons/ArcheryWeapon.h"

#include "clash/projectiles/Projectile.h"
#include "clash/weapons/ClashAssets.h"
#include "core/pool/ObjectPooler.h"
#include "platform/runtime/World.h"

void ArcheryWeapon::Init(ObjectPooler& pool, float damage) {
  objectPooler = pool;
  if (const ClashAssets::Template* projectile = ClashAssets::Of(world()).Find(projectileAsset)) {
    pool.InitializePool(*projectile);
  } else {
    world().log().Error("Projectile template not found: " + projectileAsset);
  }
  damageValue = damage;
  // A virtual call, so a weapon kind with its own SetActive runs that one.
  SetActive(true);
}

void ArcheryWeapon::Shoot(platform::Transform& spawnPoint, float shootPower, bool isSloMo, bool isPlayer) {
  ObjectPooler* pool = objectPooler.get();
  platform::GameObject* object = pool ? pool->GetPooledObject() : nullptr;
  if (!object) return;
  projectileObject = *object;
  // Being active also marks the copy as taken, since the pool hands out inactive ones.
  object->SetActive(true);
  if (auto* projectile = object->GetComponent<Projectile>()) {
    projectile->ShootArc(spawnPoint, shootPower, damageValue, isSloMo, isPlayer);
  }
}

void ArcheryWeapon::SetActive(bool status) { gameObject().SetActive(status); }
