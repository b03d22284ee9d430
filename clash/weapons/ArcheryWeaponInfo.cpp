#include "clash/weapons/ArcheryWeaponInfo.h"

std::string ArcheryWeaponInfo::PrefsKey() const { return {}; }
void ArcheryWeaponInfo::SetProjectilesCount(int) {}
int ArcheryWeaponInfo::GetMinimumProjectiles() const { return 0; }
void ArcheryWeaponInfo::ProjectilesCount(bool) {}
void ArcheryWeaponInfo::Selected(bool) {}
void ArcheryWeaponInfo::SetCurrentWeaponIndex() {}
