/*
 * Records the arena, the randomly drawn opponent and the enemy's name in shared state before
 * requesting the scene load, with the enum's value serving as the scene number.
 */
#include "content/clash/MatchEntry.h"

#include "content/GameData.h"
#include "core/StringsScript.h"
#include "platform/runtime/World.h"

namespace content {

void StartClashMatch(platform::World& world, SceneNames arena) {
  GameData& data = world.Get<GameData>();
  StringsScript::activeEnvironment() = arena;
  const ShuffleData& opponent = data.shuffleDataScriptable.GetOpponent(world.random());
  StringsScript::selectedProfileData() = opponent;
  data.playerDataScriptable.SetEnemyName(opponent.playerName);
  world.LoadScene(static_cast<int>(arena));
}

}  // namespace content
