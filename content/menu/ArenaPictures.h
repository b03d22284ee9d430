// The arena cards' pictures: a landscape of each clash arena (dunes under the sun, snowy peaks
// and pines, a palm island in the sea), drawn in code in the arenas' own colours into one sheet
// that paints when a renderer first shows a card.
#pragma once

#include "core/SceneNames.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteLibrary.h"

namespace content::menuscene {

// Adds the sheet to the library unless it is there already (the menu is built again after every
// match, the pictures are the same).
void AddArenaPictures(platform::SpriteLibrary& library);
// The picture of an arena scene; empty for a scene that is not a clash arena.
platform::Sprite ArenaPicture(SceneNames arena);

}  // namespace content::menuscene
