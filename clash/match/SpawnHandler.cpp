/*
 * Copies the current spawn pair from the arena and places both archers on it. The arena's own
 * Start must have picked the pair first, because the index is read just once here.
 */
#include "clash/match/SpawnHandler.h"

#include "clash/archer/BaseArcher.h"
#include "clash/match/EnvironmentHandlerRoundMode.h"
#include "platform/runtime/World.h"

void SpawnHandler::Start() {
  if (!environmentHandler) {
    if (auto* found = world().FindObjectOfType<EnvironmentHandlerRoundMode>()) environmentHandler = *found;
  }
  EnvironmentHandlerRoundMode* environment = environmentHandler.get();
  if (!environment || environment->spawnPoints.empty()) return;
  spawnPointsData = environment->GetSpawnPoints();
  BaseArcher* player = m_Players[0].get();
  BaseArcher* opponent = m_Players[1].get();
  // Each Init needs the other archer's root, so if either is missing neither archer is placed.
  if (!player || !opponent || !player->characterRoot || !opponent->characterRoot) return;
  if (platform::GameObject* point = spawnPointsData.playerSpawnPoint.get()) {
    player->Init(point->transform(), *opponent->characterRoot);
  }
  if (platform::GameObject* point = spawnPointsData.enemySpawnPoint.get()) {
    opponent->Init(point->transform(), *player->characterRoot);
  }
}
