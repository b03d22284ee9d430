// The duel's head-up display over the arena: per archer a name plate with its health bar, its
// profile picture and character avatar, and a turn banner; the impact icons of the opponent's
// body parts; the pause button and the pause overlay with resume and home; the two tutorial
// steps; and under everything a full-screen touch area for the player's press and release.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "clash/match/HitImpactsHandler.h"

class BaseArcher;
class GamePlayUIRoundMode;

namespace platform {
class Button;
class EventTrigger;
class GameObject;
class World;
}  // namespace platform

namespace content {

class GameData;

namespace round_mode_names {
inline constexpr std::string_view kCanvas = "RoundModeCanvas";
inline constexpr std::string_view kGameplayScreen = "GameplayScreen";
inline constexpr std::string_view kTouchArea = "TouchArea";
inline constexpr std::string_view kPauseButton = "PauseButton";
inline constexpr std::string_view kPauseScreen = "PauseScreen";
inline constexpr std::string_view kResumeButton = "ResumeButton";
inline constexpr std::string_view kHomeButton = "HomeButton";
inline constexpr std::string_view kImpactIcon = "ImpactIcon_";  // + the body part: "HeadShot", "KneeHit" ...
}  // namespace round_mode_names

struct RoundModeHudParts {
  platform::GameObject* canvas = nullptr;
  platform::GameObject* gameplayScreen = nullptr;
  platform::EventTrigger* touchArea = nullptr;
  platform::Button* pauseButton = nullptr;
  platform::GameObject* pauseScreen = nullptr;
  platform::Button* resumeButton = nullptr;
  platform::Button* homeButton = nullptr;
  std::array<platform::GameObject*, 2> tutorialSteps{};
};

// Builds the display and links it into the archers (health bars, turn banners) and into `hud`
// (names, pictures, impact icons).
RoundModeHudParts BuildRoundModeHud(platform::World& world, GameData& data, BaseArcher& player, BaseArcher& opponent,
                                    GamePlayUIRoundMode& hud);

}  // namespace content
