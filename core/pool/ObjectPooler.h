// A pool of projectiles (or any object made from a template): inactive copies of the template,
// made under the pooler. A shot takes the first inactive copy; when every copy is out (stuck in
// an archer, say) the pool grows by one, so a shot is never lost. Reloading a weapon refills
// the pool from the new template and lets go of the copies still in the scene. The clash
// archers and the field shooter's archers both shoot from one.
#pragma once

#include <functional>
#include <vector>

#include "core/DaderedOdidaWeaponType.h"
#include "platform/core/Ref.h"
#include "platform/object/Component.h"

namespace platform {
class Transform;
class World;
}  // namespace platform

class ObjectPooler final : public platform::Component {
 public:
  // Makes one copy under `parent`.
  using Template = std::function<platform::GameObject&(platform::World& world, platform::Transform& parent)>;

  Template objectTemplate;
  DaderedOdidaWeaponType weaponType = DaderedOdidaWeaponType::Bow;
  int poolSize = 10;
  std::vector<platform::Ref<platform::GameObject>> pool;
  bool autoInitialize = false;  // fill from objectTemplate at creation

  // Destroys the inactive copies, forgets the active ones (they stay where they are), and makes
  // poolSize inactive copies of `newTemplate`.
  void InitializePool(Template newTemplate);
  // The first copy not active in the scene; a new one when all are.
  platform::GameObject* GetPooledObject();

 protected:
  void Awake() override;

 private:
  platform::GameObject& AddCopy();
};
