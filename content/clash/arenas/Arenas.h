// The three clash arenas, one builder per arena scene: terrain, scenery, sand and water surfaces
// for the projectiles, and the arena's EnvironmentHandlerRoundMode with its spawn pairs, which
// loads the match's controller scene on top when the arena starts.
#pragma once

namespace platform {
class Scene;
class World;
}  // namespace platform

namespace content {

void BuildRoundModeDesert(platform::World& world, platform::Scene& scene);
void BuildRoundModeSnow(platform::World& world, platform::Scene& scene);
void BuildRoundModeIsland(platform::World& world, platform::Scene& scene);

}  // namespace content
