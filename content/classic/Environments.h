// The three classic environment scenes: a desert with dunes, rocks, cacti and a fence under a
// warm sky; a hall with a wooden floor, shelves, lamps and banners; a dockyard with water, piers,
// crates, barrels and cranes under a cool sky. Each holds its EnvironmentHandler with the parent
// of the level's layout, its ambience, its lights, and catchers on every surface a shot can reach,
// closed by an invisible sky catcher within the bow's range.
#pragma once

namespace platform {
class Scene;
class World;
}  // namespace platform

namespace content {

// Half the side of the sky catcher's box around the shooting position: every ray from there
// meets it within the bow's 50-unit range (its far corners lie under 50 units away).
inline constexpr float kSkyCatcherHalfSize = 27.0f;

void BuildClassicModeDesert(platform::World& world, platform::Scene& scene);
void BuildClassicModeInterior(platform::World& world, platform::Scene& scene);
void BuildClassicModeDockyard(platform::World& world, platform::Scene& scene);

}  // namespace content
