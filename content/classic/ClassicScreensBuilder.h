// The screens of a classic level, built for the controller scene: head-up display, toasts, pause,
// tutorial, revive, win and loss screens, and the coin fly-in of the doubled reward. Under
// `parent` (a UI rectangle of a canvas) when given, else on a canvas of their own. The caller
// wires the controllers' objects (the close-aim control, the free-arrows button, the wind
// display, the shot controller of the revive and the tutorial events of the aiming controller).
#pragma once

class GamePlayUI;

namespace platform {
class Transform;
class World;
}  // namespace platform

namespace content {

inline constexpr int kClassicScreensSortingOrder = 10;
// The star marks of the progress bars, as fractions of the stage points.
inline constexpr float kClassicStarMarks[3] = {0.4f, 0.7f, 1.0f};
inline constexpr int kClassicCoinIconsPerBurst = 10;

GamePlayUI& BuildClassicScreens(platform::World& world, platform::Transform* parent);

}  // namespace content
