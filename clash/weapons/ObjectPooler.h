// One archer's projectile pool: inactive copies of the current weapon's projectile template,
// made under the pooler. A shot takes the first inactive copy; when every copy is out (stuck in
// an archer, say) the pool grows by one, so a shot is never lost. Reloading a weapon refills
// the pool from the new template and lets go of the copies still in the scene.
#pragma once

#include <vector>

#include "clash/weapons/ClashAssets.h"
#include "core/DaderedOdidaWeaponType.h"
#include "platform/core/Ref.h"
#include "platform/object/Component.h"

class ObjectPooler final : public platform::Component {
 public:
  ClashAssets::Template objectTemplate;
  DaderedOdidaWeaponType weaponType = DaderedOdidaWeaponType::Bow;
  int poolSize = 10;
  std::vector<platform::Ref<platform::GameObject>> pool;
  bool autoInitialize = false;  // fill from objectTemplate at creation

  // Destroys the inactive copies, forgets the active ones (they stay where they are), and makes
  // poolSize inactive copies of `newTemplate`.
  void InitializePool(ClashAssets::Template newTemplate);
  // The first copy not active in the scene; a new one when all are.
  platform::GameObject* GetPooledObject();

 protected:
  void Awake() override;

 private:
  platform::GameObject& AddCopy();
};
