// The arena scene's own object: when the arena starts it loads the match's controller scene on
// top and picks the spawn pair of this match from the arena's stored "<arena>_SpawnPoint" index
// (a random pair when the stored index is past the authored pairs). A won match moves the stored
// index on (IncrementSpawnPointIndex), so the next match stands elsewhere.
#pragma once

#include <string>
#include <vector>

#include "clash/match/SpawnPointsData.h"
#include "core/SceneNames.h"
#include "platform/object/Component.h"

class EnvironmentHandlerRoundMode final : public platform::Component {
 public:
  std::vector<SpawnPointsData> spawnPoints;  // authored by the arena's builder
  int spawnPointIndex = 0;                   // the pair in use
  SceneNames sceneName = SceneNames::RoundModeDesert;

  const SpawnPointsData& GetSpawnPoints() const;
  platform::Transform* GetPlayerSpawnPoint() const;
  platform::Transform* GetEnemySpawnPoint() const;
  // After a won match: the next pair is stored for the next match here (possibly one past the last).
  void IncrementSpawnPointIndex();
  // "<arena>_SpawnPoint".
  std::string SpawnPointKey() const;

 protected:
  void Start() override;
};
