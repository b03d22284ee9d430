#include "content/clash/inventory/WeaponPanel.h"

#include "clash/inventory/WeaponInventory.h"
#include "platform/runtime/World.h"
#include "platform/ui/RectTransform.h"

namespace content::clash {

WeaponInventory& BuildWeaponPanel(platform::World& world, platform::RectTransform& canvas) {
  platform::GameObject& root = world.CreateGameObject("WeaponPanel", &canvas.transform());
  return root.AddComponent<WeaponInventory>();
}

}  // namespace content::clash
