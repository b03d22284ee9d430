/*
 * Runs the weapon panel on top of stored keys. Awake gives each weapon the key-value store,
 * resolves the stored key to a weapon, fills tabs and cards, and opens the equipped weapon's tab.
 * Card taps and the fall-back to the first bow both end in Equip, which updates the fields, the
 * card mark and the stored key before it tells listeners. Aim assistance follows a parallel path:
 * a request spends a stored charge, or first earns charges through a rewarded video. The tab
 * index, the equipped weapon pointer and the stored values are the shared state, so changes to
 * them belong in ShowTab, Equip and the setters.
 */
#include "clash/inventory/WeaponInventory.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "clash/inventory/WeaponInventoryBtn.h"
#include "clash/inventory/WeaponInventoryTab.h"
#include "clash/weapons/ArcheryWeaponInfo.h"
#include "core/VibrationManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/object/GameObject.h"
#include "platform/runtime/World.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/CustomAdsScript.h"

namespace {

// The charges one rewarded advertisement grants; one of them is spent on the spot.
constexpr int kAimAssistanceReward = 2;
// What the locked button offers: the charges of one advertisement.
constexpr std::string_view kAimAssistanceOffer = "x2";
// How many of the bows' first cards the opponent picks from.
constexpr int kOpponentBows = 2;

void Haptic(platform::HapticPreset preset) {
  if (VibrationManager* vibration = VibrationManager::instance()) vibration->HapticFeedback(preset);
}

void Show(const platform::Ref<platform::GameObject>& object, bool status) {
  if (platform::GameObject* o = object.get()) o->SetActive(status);
}

}  // namespace

void WeaponInventory::Awake() {
  InitializeInventory();
  InitializeAimAssistanceBtn();
}

platform::KeyValueStore& WeaponInventory::store() const { return world().Get<platform::KeyValueStore>(); }

std::string WeaponInventory::CurrentWeaponPref() const {
  return store().GetString(CurrentWeaponPrefsKey, kDefaultWeapon);
}

void WeaponInventory::SetCurrentWeaponPref(std::string_view key) { store().SetString(CurrentWeaponPrefsKey, key); }

int WeaponInventory::CurrentAimAssistanceCount() const {
  return store().GetInt(AimAssistanceCount, kDefaultAimAssistance);
}

void WeaponInventory::SetCurrentAimAssistanceCount(int charges) { store().SetInt(AimAssistanceCount, charges); }

// "Spear_2" names the third spear; anything unreadable, or naming no weapon, is the first bow.
ArcheryWeaponInfo* WeaponInventory::StoredWeapon() const {
  const std::string stored = CurrentWeaponPref();
  const std::size_t split = stored.find('_');
  if (split != std::string::npos) {
    // Both halves must parse and the number must run to the end of the text. "Spear_2" gives the
    // spear type and index 2, while "Bow_1x" stops at the x, so end falls short and the first bow
    // is returned.
    const auto type = TryParseEnum<DaderedOdidaWeaponType>(std::string_view(stored).substr(0, split));
    int index = -1;
    const char* digits = stored.data() + split + 1;
    const auto [end, error] = std::from_chars(digits, stored.data() + stored.size(), index);
    if (type && error == std::errc() && end == stored.data() + stored.size()) {
      if (ArcheryWeaponInfo* weapon = WeaponAt(static_cast<int>(*type), index)) return weapon;
    }
  }
  return WeaponAt(0, 0);
}

ArcheryWeaponInfo* WeaponInventory::WeaponAt(int tab, int index) const {
  // Indices may come from stored text, so both are checked here and a bad one gives null rather
  // than an out-of-range read.
  if (tab < 0 || tab >= static_cast<int>(inventoryWeapons.size())) return nullptr;
  const std::vector<ArcheryWeaponInfo*>& weapons = inventoryWeapons[static_cast<std::size_t>(tab)].weaponsInfo;
  if (index < 0 || index >= static_cast<int>(weapons.size())) return nullptr;
  return weapons[static_cast<std::size_t>(index)];
}

void WeaponInventory::InitializeInventory() {
  platform::KeyValueStore& prefs = store();
  for (InventoryWeaponObject& tab : inventoryWeapons) {
    // Must precede the card setup below, because each card asks its weapon for the stock while it
    // initialises.
    for (ArcheryWeaponInfo* weapon : tab.weaponsInfo) weapon->store = &prefs;
  }
  playerWeaponInfo = StoredWeapon();
  if (playerWeaponInfo) {
    currentWeaponType = playerWeaponInfo->weaponType;
    currentWeaponIndex = playerWeaponInfo->itemID;
  }
  for (std::size_t i = 0; i < inventoryWeapons.size(); ++i) {
    InventoryWeaponObject& tab = inventoryWeapons[i];
    // A tab takes its name from its first weapon, so an empty tab gets neither a name nor a click
    // handler. The handler captures the index by value, since the loop variable is gone when the
    // click comes.
    if (WeaponInventoryTab* button = tab.weaponTabBtn.get(); button && !tab.weaponsInfo.empty()) {
      button->Init(std::string(NameOf(tab.weaponsInfo.front()->weaponType)),
                   [this, i] { SwitchInventoryTab(static_cast<int>(i)); });
      button->Selected(false);
    }
    Show(tab.weaponTab, false);
    // Weapons and cards are paired by position, and the shorter list ends the loop, so a surplus
    // on either side is left untouched.
    for (std::size_t k = 0; k < tab.weaponsInfo.size() && k < tab.weaponsBtns.size(); ++k) {
      ArcheryWeaponInfo& weapon = *tab.weaponsInfo[k];
      if (WeaponInventoryBtn* card = tab.weaponsBtns[k].get()) card->Init(weapon, *this, &weapon == playerWeaponInfo);
    }
  }
  // ShowTab rather than SwitchInventoryTab, so that opening the panel makes no click sound.
  if (playerWeaponInfo) ShowTab(static_cast<int>(playerWeaponInfo->weaponType));
}

void WeaponInventory::InitializeAimAssistanceBtn() {
  if (platform::Button* button = aimAssistanceBtn.get())
    button->onClick.Subscribe([this] { OnAimAssistanceRequest(); });
  UpdateAimAssistanceCount();
}

ArcheryWeaponInfo* WeaponInventory::GetWeaponInfo(bool isPlayer) {
  // The player's weapon is resolved from the stored key, not from playerWeaponInfo; Equip keeps
  // the two in step.
  if (isPlayer) return StoredWeapon();
  const int bows = inventoryWeapons.empty() ? 0 : static_cast<int>(inventoryWeapons.front().weaponsInfo.size());
  // With five bows the bound is min(5, 2) = 2, with one bow it is 1. WeaponAt checks the drawn
  // index again and returns null when there are no bows.
  return WeaponAt(0, world().random().Range(0, std::min(bows, kOpponentBows)));
}

void WeaponInventory::SwitchInventoryTab(int index) {
  // Tapping the open tab ends here, before the sound and the haptic.
  if (index == currentTabIndex) return;
  PlayClickSound();
  ShowTab(index);
}

void WeaponInventory::ShowTab(int index) {
  if (index == currentTabIndex || index < 0 || index >= static_cast<int>(inventoryWeapons.size())) return;
  // The index is -1 until the first tab is shown, and then there is no previous tab to hide.
  if (currentTabIndex >= 0) {
    InventoryWeaponObject& previous = inventoryWeapons[static_cast<std::size_t>(currentTabIndex)];
    Show(previous.weaponTab, false);
    if (WeaponInventoryTab* button = previous.weaponTabBtn.get()) button->Selected(false);
  }
  InventoryWeaponObject& shown = inventoryWeapons[static_cast<std::size_t>(index)];
  Show(shown.weaponTab, true);
  if (WeaponInventoryTab* button = shown.weaponTabBtn.get()) button->Selected(true);
  currentTabIndex = index;
}

void WeaponInventory::SwitchWeapon(ArcheryWeaponInfo& weapon) {
  // The old mark is cleared while playerWeaponInfo still points at the old weapon; Equip
  // overwrites that pointer. Choosing the equipped weapon again skips this step.
  if (playerWeaponInfo && playerWeaponInfo != &weapon) playerWeaponInfo->Selected(false);
  Equip(weapon);
}

void WeaponInventory::Equip(ArcheryWeaponInfo& weapon) {
  // Keeps the weapon held before this call; equipping the same weapon twice leaves both pointers
  // equal.
  tempWeaponInfo = playerWeaponInfo;
  playerWeaponInfo = &weapon;
  currentWeaponType = weapon.weaponType;
  currentWeaponIndex = weapon.itemID;
  weapon.Selected(true);
  SetCurrentWeaponPref(weapon.PrefsKey());
  // Comes last, so a listener that calls GetWeaponInfo(true) already reads the new key.
  OnWeaponSwitch.Invoke(weapon);
}

// Reached from a card's RefreshLockStatus when its stock has run out. Going through
// SwitchInventoryTab means the click is heard just when the tab really changes.
void WeaponInventory::OutOfProjectiles() {
  ArcheryWeaponInfo* firstBow = WeaponAt(0, 0);
  if (!firstBow) return;
  if (playerWeaponInfo && playerWeaponInfo != firstBow) playerWeaponInfo->Selected(false);
  SwitchInventoryTab(static_cast<int>(firstBow->weaponType));
  Equip(*firstBow);
}

void WeaponInventory::SetActive(bool status) {
  Show(inventoryPanel, status);
  if (platform::Button* button = aimAssistanceBtn.get()) button->gameObject().SetActive(status);
}

// Prefixes as characters: GCC 12 at -O3 misreads "X" + std::to_string(...) as an overflow
// (-Wstringop-overflow).
void WeaponInventory::UpdateAimAssistanceCount() {
  const int charges = CurrentAimAssistanceCount();
  // Three charges show "x3" with the lock hidden; none shows the lock and the offer "x2".
  Show(aimAssistanceLock, charges <= 0);
  if (platform::Text* amount = aimAssistanceAmount.get()) {
    amount->SetText(charges <= 0 ? std::string(kAimAssistanceOffer) : 'x' + std::to_string(charges));
  }
}

void WeaponInventory::OnAimAssistanceRequest() {
  PlayClickSound();
  if (CurrentAimAssistanceCount() <= 0) {
    if (KestrowMediation::CustomAdsScript* ads = KestrowMediation::CustomAdsScript::Instance().get()) {
      // The callback holds a Ref and tests it, because the panel may be gone by the time the video
      // ends.
      ads->ShowRewardedVideo("OnRequestAimAssistance", [self = platform::Ref<WeaponInventory>(this)] {
        if (self) self->GetAimAssistanceOnRewarded();
      });
    }
    return;
  }
  SpendAimAssistance();
}

void WeaponInventory::GetAimAssistanceOnRewarded() {
  // From 0 charges the reward stores 2, and the spend that follows leaves 1, shown as "x1".
  SetCurrentAimAssistanceCount(CurrentAimAssistanceCount() + kAimAssistanceReward);
  SpendAimAssistance();
}

void WeaponInventory::SpendAimAssistance() {
  // Listeners run before the charge is deducted, so one that reads the count still sees the old
  // value. The label is refreshed last because it reads the stored count.
  OnAimAssistance.Invoke();
  PlayUnlockSound();
  SetCurrentAimAssistanceCount(CurrentAimAssistanceCount() - 1);
  UpdateAimAssistanceCount();
}

void WeaponInventory::PlayClickSound() {
  // The sound needs both a source and a clip; the haptic does not depend on either.
  if (platform::AudioSource* source = audioSource.get(); source && clickSound) source->PlayOneShot(clickSound);
  Haptic(platform::HapticPreset::Selection);
}

void WeaponInventory::PlayUnlockSound() {
  if (platform::AudioSource* source = audioSource.get(); source && unlockSound) source->PlayOneShot(unlockSound);
  Haptic(platform::HapticPreset::Success);
}
