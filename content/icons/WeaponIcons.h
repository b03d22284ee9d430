// The pictures of the duel's weapons on their cards: each bow, spear and axe of
// content/data/clashweapons.json drawn like its name (weapon_bow_0 ...), and the rayed emblem
// behind the weapons of each type (weapon_card_bow ...). In the house style of IconStyle.h, from
// their base colours in sprites.json.
#pragma once

#include <span>

#include "content/icons/IconDrawings.h"

namespace content::icons {

std::span<const IconDrawing> WeaponIconDrawings();

}  // namespace content::icons
