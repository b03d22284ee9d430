// The duel demo (`archery --duel-demo`): two clash archers on a sandy test ground with a pool of
// water and some props, shooting each other in turns with every weapon type, falling as ragdolls
// and standing up again, until one dies; then a fresh duel starts.
#pragma once

#include <string_view>

namespace platform {
class Scene;
class World;
}  // namespace platform

namespace content {

inline constexpr int kDuelSceneIndex = 101;  // beside the game's scenes and the engine demo
inline constexpr std::string_view kDuelSceneName = "DuelDemo";

namespace duel_names {
inline constexpr std::string_view kPlayer = "PlayerArcher";
inline constexpr std::string_view kOpponent = "OpponentArcher";
inline constexpr std::string_view kArenaView = "ArenaView";
}  // namespace duel_names

// Builds the duel into `scene`. Needs the whole engine installed (engine/host/EngineSetup.h) and,
// for sound, the game's sound bank in the clip library.
void BuildDuelScene(platform::World& world, platform::Scene& scene);

}  // namespace content
