#include "clash/match/EnvironmentHandlerRoundMode.h"

const SpawnPointsData& EnvironmentHandlerRoundMode::GetSpawnPoints() const { return spawnPoints.at(spawnPointIndex); }
platform::Transform* EnvironmentHandlerRoundMode::GetPlayerSpawnPoint() const { return nullptr; }
platform::Transform* EnvironmentHandlerRoundMode::GetEnemySpawnPoint() const { return nullptr; }
void EnvironmentHandlerRoundMode::IncrementSpawnPointIndex() {}
void EnvironmentHandlerRoundMode::Start() {}
