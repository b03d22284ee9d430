// The duel's weapon panel: a tab per weapon type with a card per weapon, the stocks of
// projectiles stored per weapon ("Bow_0", "Spear_1", ...), the equipped weapon in
// "weaponEquipped" with the fall-back to "Bow_0" when its stock runs out, refills and aim
// assistance charges ("AimAssistance") through rewarded advertisements. Shown at the start of
// each player turn, hidden when the player starts aiming.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "clash/inventory/InventoryWeaponObject.h"
#include "core/DaderedOdidaWeaponType.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/object/Component.h"

struct ArcheryWeaponInfo;

namespace platform {
class AudioSource;
class Button;
class KeyValueStore;
class Text;
}  // namespace platform

class WeaponInventory final : public platform::Component {
 public:
  static constexpr std::string_view CurrentWeaponPrefsKey = "weaponEquipped";
  static constexpr std::string_view AimAssistanceCount = "AimAssistance";
  static constexpr std::string_view kDefaultWeapon = "Bow_0";
  static constexpr int kDefaultAimAssistance = 3;

  platform::Ref<platform::GameObject> inventoryPanel;
  std::vector<InventoryWeaponObject> inventoryWeapons;  // by DaderedOdidaWeaponType: bows, spears, axes
  platform::Event<const ArcheryWeaponInfo&> OnWeaponSwitch;
  int currentTabIndex = -1;
  DaderedOdidaWeaponType currentWeaponType = DaderedOdidaWeaponType::Bow;
  int currentWeaponIndex = 0;
  ArcheryWeaponInfo* playerWeaponInfo = nullptr;  // the equipped weapon
  ArcheryWeaponInfo* tempWeaponInfo = nullptr;
  platform::Ref<platform::Button> aimAssistanceBtn;
  platform::Ref<platform::GameObject> aimAssistanceLock;  // shown with no charge left
  platform::Ref<platform::Text> aimAssistanceAmount;
  platform::Event<> OnAimAssistance;
  platform::Ref<platform::AudioSource> audioSource;
  platform::AudioClipPtr clickSound;
  platform::AudioClipPtr unlockSound;

  // The player's equipped weapon, or for the opponent one of the first two bows at random; null
  // only when the panel has no weapons.
  ArcheryWeaponInfo* GetWeaponInfo(bool isPlayer);
  void SwitchInventoryTab(int index);
  void SwitchWeapon(ArcheryWeaponInfo& weapon);
  void OutOfProjectiles();
  // Shows or hides the panel and the aim-assistance button together.
  void SetActive(bool status);
  void UpdateAimAssistanceCount();
  void OnAimAssistanceRequest();
  void GetAimAssistanceOnRewarded();
  void PlayClickSound();
  void PlayUnlockSound();

  // The stored "weaponEquipped" (type name + "_" + itemID) and "AimAssistance" values.
  std::string CurrentWeaponPref() const;
  void SetCurrentWeaponPref(std::string_view key);
  int CurrentAimAssistanceCount() const;
  void SetCurrentAimAssistanceCount(int charges);

 protected:
  void Awake() override;

 private:
  platform::KeyValueStore& store() const;
  void InitializeInventory();
  void InitializeAimAssistanceBtn();
  ArcheryWeaponInfo* StoredWeapon() const;
  ArcheryWeaponInfo* WeaponAt(int tab, int index) const;
  // Shows tab `index` and its outline, hiding the previous one; silent.
  void ShowTab(int index);
  // Equips `weapon`: its card's mark, the stored key and OnWeaponSwitch.
  void Equip(ArcheryWeaponInfo& weapon);
  void SpendAimAssistance();
};
