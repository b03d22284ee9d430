// The weapon model in an archer's hand. Loading it fills the archer's projectile pool from the
// weapon's projectile template; a shot takes a projectile from the pool and launches it from
// the archer's launch point. Kinds: ArcheryBow (with the arrow shown nocked), ArcherySpear and
// ArcheryAxe.
#pragma once

#include <string>

#include "core/DaderedOdidaWeaponType.h"
#include "platform/core/Ref.h"
#include "platform/object/Component.h"

class ObjectPooler;

class ArcheryWeapon : public platform::Component {
 public:
  std::string projectileAsset;  // path of the projectile template (ClashAssets)
  DaderedOdidaWeaponType weaponType = DaderedOdidaWeaponType::Bow;
  int weaponIndex = 0;
  platform::Ref<ObjectPooler> objectPooler;
  platform::Ref<platform::GameObject> projectileObject;  // the last projectile taken
  float damageValue = 0;

  // Refills `pool` from the projectile template and shows the weapon. A missing template is
  // logged with its path and leaves the pool as it was.
  virtual void Init(ObjectPooler& pool, float damage);
  virtual void Shoot(platform::Transform& spawnPoint, float shootPower, bool isSloMo, bool isPlayer);
  virtual void SetActive(bool status);
};
