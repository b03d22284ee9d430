// The duel's controller scene, loaded on top of an arena: the match manager, the spawn handler,
// the player's and the computer's archers, the camera views, the head-up display with the pause
// overlay, the weapon panel, the trajectory preview and the result handling.
#pragma once

namespace platform {
class Scene;
class World;
}  // namespace platform

namespace content {

void BuildRoundModeController(platform::World& world, platform::Scene& scene);

}  // namespace content
