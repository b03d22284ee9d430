#include "clash/inventory/WeaponInventoryTab.h"

void WeaponInventoryTab::Init(const std::string&, std::function<void()>) {}
void WeaponInventoryTab::Selected(bool) {}
