// The duel's controller scene, loaded on top of an arena: the match manager, the spawn handler,
// the player's and the computer's archers, the camera views, the head-up display with the pause
// overlay, the weapon panel, the trajectory preview and the result handling.
#pragma once

#include <string_view>

namespace platform {
class Scene;
class World;
}  // namespace platform

namespace content {

namespace round_mode_names {
inline constexpr std::string_view kManager = "VsModeManager";
inline constexpr std::string_view kPlayer = "PlayerArcher";
inline constexpr std::string_view kOpponent = "OpponentArcher";
inline constexpr std::string_view kEnemyIndicator = "EnemyIndicator";
inline constexpr std::string_view kOverview = "OverviewView";
inline constexpr std::string_view kOpeningView = "OpeningView";
inline constexpr std::string_view kResults = "BattleModeWinHandler";
}  // namespace round_mode_names

// Needs the game's data provided (content::ProvideGameData) and, for sound, the game's sound
// bank in the clip library. The arena's EnvironmentHandlerRoundMode places the archers.
void BuildRoundModeController(platform::World& world, platform::Scene& scene);

}  // namespace content
