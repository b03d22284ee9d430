// The field shooter's screens on one canvas, bottom to top: the head-up display (kill icons,
// arrows left, the idle hint, the aim panel with its crosshair, the hit comment), the start
// screen, the defeat and completion cards, and the full-screen fader over everything.
#pragma once

#include <vector>

namespace platform {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class Text;
class World;
}  // namespace platform

namespace content::field {

namespace screen_names {
inline constexpr const char* kCanvas = "FieldCanvas";
inline constexpr const char* kStart = "StartScreen";
inline constexpr const char* kGameplay = "GameplayScreen";
inline constexpr const char* kDefaultPanel = "DefaultPanel";
inline constexpr const char* kAimPanel = "AimPanel";
inline constexpr const char* kComment = "Comment";
inline constexpr const char* kDefeat = "DefeatScreen";
inline constexpr const char* kComplete = "CompleteScreen";
inline constexpr const char* kFader = "ScreenFader";
inline constexpr const char* kRetry = "RetryButton";
inline constexpr const char* kPlayAgain = "PlayAgainButton";
}  // namespace screen_names

struct FieldScreens {
  platform::GameObject* start = nullptr;
  platform::GameObject* gameplay = nullptr;
  platform::GameObject* defaultPanel = nullptr;
  platform::CanvasGroup* aimPanel = nullptr;
  platform::Image* comment = nullptr;
  platform::Text* commentText = nullptr;
  platform::Text* arrowsLeft = nullptr;
  std::vector<platform::GameObject*> killIcons;
  platform::GameObject* defeat = nullptr;
  platform::GameObject* complete = nullptr;
  platform::Image* fader = nullptr;
  platform::Button* retry = nullptr;
  platform::Button* playAgain = nullptr;
};

FieldScreens BuildFieldScreens(platform::World& world, int enemies, int arrows);

}  // namespace content::field
