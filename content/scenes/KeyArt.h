// The key art behind the splash and loading screens: an archery range at the desert's golden hour
// (the desert level's sky, sun, dunes and sand), a target on its wooden stand in the rings of the
// levels' targets with an arrow in the gold, drawn in UI shapes so it shows before any scene loads
// and over any scene the loading screen hides.
#pragma once

#include "platform/runtime/World.h"
#include "platform/ui/RectTransform.h"

namespace content {

// Fills `screen` (a full-screen rectangle) with the art; later siblings draw over it.
void BuildKeyArt(platform::World& world, platform::RectTransform& screen);

}  // namespace content
