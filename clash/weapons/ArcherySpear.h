// A spear held over the shoulder and thrown whole.
#pragma once

#include "clash/weapons/ArcheryWeapon.h"

class ArcherySpear final : public ArcheryWeapon {};
