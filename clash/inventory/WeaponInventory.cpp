#include "clash/inventory/WeaponInventory.h"

ArcheryWeaponInfo* WeaponInventory::GetWeaponInfo(bool) { return nullptr; }
void WeaponInventory::SwitchInventoryTab(int) {}
void WeaponInventory::SwitchWeapon(ArcheryWeaponInfo&) {}
void WeaponInventory::OutOfProjectiles() {}
void WeaponInventory::SetActive(bool) {}
void WeaponInventory::UpdateAimAssistanceCount() {}
void WeaponInventory::OnAimAssistanceRequest() {}
void WeaponInventory::GetAimAssistanceOnRewarded() {}
void WeaponInventory::PlayClickSound() {}
void WeaponInventory::PlayUnlockSound() {}
void WeaponInventory::Awake() {}
