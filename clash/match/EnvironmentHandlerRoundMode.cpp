/*
 * Chooses the spawn pair from a stored index and answers queries about it. Start must run before
 * the getters are used, since until then the index is merely its default.
 */
#include "clash/match/EnvironmentHandlerRoundMode.h"

#include <string>

#include "core/StringsScript.h"
#include "platform/runtime/World.h"
#include "platform/store/KeyValueStore.h"

namespace {

platform::Transform* TransformOf(const platform::Ref<platform::GameObject>& object) {
  return object ? &object->transform() : nullptr;
}

}  // namespace

std::string EnvironmentHandlerRoundMode::SpawnPointKey() const {
  return std::string(NameOf(sceneName)) + std::string(StringsScript::ArenaSpawnPoint);
}

// The checked at() throws if there are no pairs or the index is past the last one, as it is after
// the last pair is won.
const SpawnPointsData& EnvironmentHandlerRoundMode::GetSpawnPoints() const { return spawnPoints.at(spawnPointIndex); }

platform::Transform* EnvironmentHandlerRoundMode::GetPlayerSpawnPoint() const {
  return TransformOf(GetSpawnPoints().playerSpawnPoint);
}

platform::Transform* EnvironmentHandlerRoundMode::GetEnemySpawnPoint() const {
  return TransformOf(GetSpawnPoints().enemySpawnPoint);
}

void EnvironmentHandlerRoundMode::Start() {
  world().LoadScene(static_cast<int>(SceneNames::RoundModeController), platform::LoadSceneMode::Additive);
  const int count = static_cast<int>(spawnPoints.size());
  spawnPointIndex = world().Get<platform::KeyValueStore>().GetInt(SpawnPointKey(), 0);
  // Past the authored pairs (the last pair was won, or the save was edited): any pair, this match only.
  if ((spawnPointIndex < 0 || spawnPointIndex >= count) && count > 0)
    spawnPointIndex = world().random().Range(0, count);
}

void EnvironmentHandlerRoundMode::IncrementSpawnPointIndex() {
  if (spawnPointIndex >= static_cast<int>(spawnPoints.size())) return;
  // Counts on from the pair in use. With three pairs, winning on pair 2 stores 3, which makes the
  // next start draw at random; a win on a drawn pair 0 then stores 1.
  ++spawnPointIndex;
  world().Get<platform::KeyValueStore>().SetInt(SpawnPointKey(), spawnPointIndex);
}
