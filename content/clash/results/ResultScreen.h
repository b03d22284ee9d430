// The duel's result screen over the arena, hidden until the result handler shows it: a dimmed
// arena behind, the top bar (the player's picture and name, coins and gems), the VICTORY or
// DEFEAT banner, the two archers' cards (picture, avatar, name, crown on the winner, the win or
// lose mark, the coins taken from the pot and the bet), the gems, trophies and stars earned,
// the double-prize or rematch offer, continue and home, and the coin fly-in into the top bar.
#pragma once

#include <string_view>

#include "core/CharacterType.h"

class BattleModeWinHandler;

namespace platform {
class RectTransform;
class World;
}  // namespace platform

namespace content {

class GameData;

namespace result_names {
inline constexpr std::string_view kScreen = "VictoryScreen";
inline constexpr std::string_view kVictoryTitle = "VictoryTitle";
inline constexpr std::string_view kDefeatTitle = "DefeatTitle";
inline constexpr std::string_view kGet2XButton = "Get2XButton";
inline constexpr std::string_view kRematchButton = "RematchButton";
inline constexpr std::string_view kContinueButton = "ContinueButton";
inline constexpr std::string_view kHomeButton = "ResultHomeButton";
inline constexpr std::string_view kBlocker = "ResultScreenBlocker";
inline constexpr std::string_view kPlayerCard = "PlayerResultCard";
inline constexpr std::string_view kOpponentCard = "OpponentResultCard";
}  // namespace result_names

namespace clash {

// Builds the screen over `canvas` (the duel's head-up display canvas, drawn over what it holds)
// and links it into `handler`; the player's card pictures `playerCharacter`.
void BuildResultScreen(platform::World& world, GameData& data, platform::RectTransform& canvas,
                       BattleModeWinHandler& handler, CharacterType playerCharacter);

}  // namespace clash
}  // namespace content
