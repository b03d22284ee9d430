// One weapon card of the duel's weapon panel: damage, stock, the selection mark, and the lock
// with the reward amount once the stock is spent; a tap equips it or, when locked, offers the
// rewarded refill.
#pragma once

#include "platform/core/Ref.h"
#include "platform/object/Component.h"

struct ArcheryWeaponInfo;
class WeaponInventory;

namespace platform {
class Button;
class Image;
class Text;
}  // namespace platform

class WeaponInventoryBtn final : public platform::Component {
 public:
  platform::Ref<platform::GameObject> selectedIcon;
  platform::Ref<platform::Text> damageAmount;
  platform::Ref<platform::Text> projectilesCount;
  platform::Ref<platform::Image> weaponCard;
  platform::Ref<platform::Image> weaponIcon;
  platform::Ref<platform::GameObject> lockOverlay;
  platform::Ref<platform::Text> rewardedCount;
  platform::Ref<platform::Button> onClickBtn;
  ArcheryWeaponInfo* weaponInfo = nullptr;
  platform::Ref<WeaponInventory> weaponInventory;

  void Init(ArcheryWeaponInfo& info, WeaponInventory& inventory, bool activeStatus);
  void RefreshLockStatus(bool notifyUpdate);
  void OnClick();
  void isSelected(bool status);
  void GetProjectilesOnRewarded();
};
