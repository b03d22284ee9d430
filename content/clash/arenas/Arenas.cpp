/*
 * Defines the three arena builders as plain forwards: each hands its world and scene to
 * BuildSceneRoot and adds nothing itself.
 */
#include "content/clash/arenas/Arenas.h"

#include "content/scenes/GameScenes.h"

namespace content {

void BuildRoundModeDesert(platform::World& world, platform::Scene& scene) { BuildSceneRoot(world, scene); }
void BuildRoundModeSnow(platform::World& world, platform::Scene& scene) { BuildSceneRoot(world, scene); }
void BuildRoundModeIsland(platform::World& world, platform::Scene& scene) { BuildSceneRoot(world, scene); }

}  // namespace content
