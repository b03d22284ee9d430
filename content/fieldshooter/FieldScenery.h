// The field shooter's meadow: the sky and sun, the grass ("Ground"), hills and trees round the
// edge, and the two environments the game swaps: the battlefield with its cover props ("Prop")
// and, after the win, the victors' camp with tents, banners and a fire.
#pragma once

namespace platform {
class GameObject;
class World;
}  // namespace platform

namespace content::field {

void BuildMeadowLight(platform::World& world);
// The grass and the ring of hills and trees, under a root of its own, with the worn path from
// the player's stand when `withPath`; returns the root.
platform::GameObject& BuildMeadow(platform::World& world, bool withPath);
// The cover the enemy archers patrol behind.
platform::GameObject& BuildBattlefield(platform::World& world);
// Hidden until the win.
platform::GameObject& BuildVictoryCamp(platform::World& world);

}  // namespace content::field
