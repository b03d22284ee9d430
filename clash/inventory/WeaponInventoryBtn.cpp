#include "clash/inventory/WeaponInventoryBtn.h"

void WeaponInventoryBtn::Init(ArcheryWeaponInfo&, WeaponInventory&, bool) {}
void WeaponInventoryBtn::RefreshLockStatus(bool) {}
void WeaponInventoryBtn::OnClick() {}
void WeaponInventoryBtn::isSelected(bool) {}
void WeaponInventoryBtn::GetProjectilesOnRewarded() {}
