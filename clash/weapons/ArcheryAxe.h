// A throwing axe, thrown spinning.
#pragma once

#include "clash/weapons/ArcheryWeapon.h"

class ArcheryAxe final : public ArcheryWeapon {};
