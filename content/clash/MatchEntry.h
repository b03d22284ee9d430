// Starting a duel in an arena as matchmaking ends one: the arena becomes the active one, an
// opponent profile is drawn from the pool and revealed (its name stored as the enemy's), and the
// arena scene replaces the current scene. The arena then loads the controller scene on top.
// The entry fee is matchmaking's to take; this takes none.
#pragma once

#include "core/SceneNames.h"

namespace platform {
class World;
}  // namespace platform

namespace content {

// Needs the game's data provided and its scenes registered (content/scenes/GameScenes.h).
void StartClashMatch(platform::World& world, SceneNames arena);

}  // namespace content
