// The classic controller scene, loaded over a level's environment: the aiming controller, the
// shot controller and the level's counters; the bow rig with its twelve models, its draw
// animation and the nocked display arrow; the camera rig with the gameplay view and the main
// camera; the arrow supply and the reward supply, each arrow with its own camera view; the aiming
// area, the draw-timer bar, the close-aim control, the arrow counter, the free-arrows button and
// the wind display. The screens join later through ClassicControllerRig::Connect.
#pragma once

namespace platform {
class Scene;
class World;
}  // namespace platform

namespace content {

inline constexpr int kArrowVisualLayer = 2;  // "Ignore Raycast": the shot's ray passes it

void BuildClassicModeController(platform::World& world, platform::Scene& scene);

}  // namespace content
