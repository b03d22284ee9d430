// One pair of places in an arena where the two archers of a match stand.
#pragma once

#include "platform/core/Ref.h"

namespace platform {
class GameObject;
}  // namespace platform

struct SpawnPointsData {
  platform::Ref<platform::GameObject> playerSpawnPoint;
  platform::Ref<platform::GameObject> enemySpawnPoint;
};
