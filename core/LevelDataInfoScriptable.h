// One classic level: the environment scene it is played in, the points that clear it and the
// winds that may blow in it.
#pragma once

#include <vector>

#include "core/SceneNames.h"
#include "platform/math/Math.h"
#include "platform/time/Random.h"

struct LevelDataInfoScriptable {
  int stagePoints = 0;
  SceneNames scene = SceneNames::ClassicModeDesert;
  std::vector<platform::Vec2> windFactors;

  int GetStagePoints() const { return stagePoints; }
  bool HasWindFactor() const { return !windFactors.empty(); }
  // A uniformly random wind of the level, or none.
  platform::Vec2 GetRandomWindFactor(platform::Random& random) const {
    if (windFactors.empty()) return {0, 0};
    return windFactors[static_cast<std::size_t>(random.Range(0, static_cast<int>(windFactors.size())))];
  }
};
