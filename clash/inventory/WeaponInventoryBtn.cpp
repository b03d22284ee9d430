/*
 * Binds one card to one weapon and to the panel that owns the selection. Init fills in the
 * pictures and texts and subscribes the tap, and RefreshLockStatus then chooses between the
 * stocked and the locked look. A tap on a stocked card, or a finished rewarded video on a locked
 * one, marks the card and hands its weapon to the panel's SwitchWeapon, which clears the previous
 * mark.
 */
#include "clash/inventory/WeaponInventoryBtn.h"

#include <string>

#include "clash/inventory/WeaponInventory.h"
#include "clash/weapons/ArcheryWeaponInfo.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/CustomAdsScript.h"

namespace {

void Show(const platform::Ref<platform::GameObject>& object, bool status) {
  if (platform::GameObject* o = object.get()) o->SetActive(status);
}

void Write(const platform::Ref<platform::Text>& text, std::string value) {
  if (platform::Text* t = text.get()) t->SetText(std::move(value));
}

void Picture(const platform::Ref<platform::Image>& image, const std::string& sprite) {
  // An empty sprite name leaves the image as it was authored.
  if (platform::Image* i = image.get(); i && !sprite.empty()) i->SetSprite(platform::Sprite{sprite, {1, 1}});
}

}  // namespace

// Prefixes as characters: GCC 12 at -O3 misreads "X" + std::to_string(...) as an overflow
// (-Wstringop-overflow).
void WeaponInventoryBtn::Init(ArcheryWeaponInfo& info, WeaponInventory& inventory, bool activeStatus) {
  weaponInfo = &info;
  weaponInventory = inventory;
  Write(damageAmount, '+' + std::to_string(info.damageInfo));
  Picture(weaponIcon, info.icon);
  Picture(weaponCard, info.cardSprite);
  if (platform::Button* button = onClickBtn.get()) button->onClick.Subscribe([this] { OnClick(); });
  // The weapon gets a reference back to its card, so the link runs both ways.
  info.inventoryBtn = *this;
  // The mark is set before the lock refresh, which clears it again when the stock is empty.
  // Passing false keeps this setup from calling OutOfProjectiles while the panel is still filling
  // its tabs.
  isSelected(activeStatus);
  RefreshLockStatus(false);
}

void WeaponInventoryBtn::RefreshLockStatus(bool notifyUpdate) {
  if (!weaponInfo) return;
  const int stock = weaponInfo->projectilesCount();
  if (stock > 0) {
    Show(lockOverlay, false);
    Write(projectilesCount, 'X' + std::to_string(stock));
    return;
  }
  Show(lockOverlay, true);
  Write(projectilesCount, "X0");  // dimmed under the lock: nothing left to throw
  Write(rewardedCount, 'X' + std::to_string(weaponInfo->rewardedProjectiles));
  isSelected(false);
  // The mark is already off here, so the panel can move the selection to the first bow. Callers
  // that just want a redraw pass false.
  if (WeaponInventory* inventory = weaponInventory.get(); inventory && notifyUpdate) inventory->OutOfProjectiles();
}

void WeaponInventoryBtn::OnClick() {
  WeaponInventory* inventory = weaponInventory.get();
  if (!inventory || !weaponInfo) return;
  inventory->PlayClickSound();
  if (weaponInfo->projectilesCount() <= 0) {
    if (KestrowMediation::CustomAdsScript* ads = KestrowMediation::CustomAdsScript::Instance().get()) {
      // The card may be destroyed while the video plays, so the callback tests its Ref first.
      ads->ShowRewardedVideo("RewardedProjectiles", [self = platform::Ref<WeaponInventoryBtn>(this)] {
        if (self) self->GetProjectilesOnRewarded();
      });
    }
    return;
  }
  isSelected(true);
  inventory->SwitchWeapon(*weaponInfo);
  KestrowMediation::CustomAdsScript::SendActions(
      {"WeaponPanel", std::string(NameOf(weaponInfo->weaponType)), "Selected"});
}

void WeaponInventoryBtn::isSelected(bool status) { Show(selectedIcon, status); }

void WeaponInventoryBtn::GetProjectilesOnRewarded() {
  WeaponInventory* inventory = weaponInventory.get();
  if (!inventory || !weaponInfo) return;
  // The refill comes before the switch, so the weapon is equipped with its new stock and needs no
  // second tap.
  weaponInfo->ProjectilesCount(true);
  isSelected(true);
  inventory->SwitchWeapon(*weaponInfo);
  KestrowMediation::CustomAdsScript::SendActions(
      {"WeaponPanel", std::string(NameOf(weaponInfo->weaponType)), "Rewarded"});
  inventory->PlayUnlockSound();
}
