// One classic level: the environment scene it is played in, the points that clear it, the
// winds that may blow in it and the template of its target layout (which also counts the points
// collected in it).
#pragma once

#include <memory>
#include <vector>

#include "core/SceneNames.h"
#include "platform/math/Math.h"
#include "platform/time/Random.h"

class LevelData;

struct LevelDataInfoScriptable {
  int stagePoints = 0;
  std::shared_ptr<LevelData> levelTemplate;  // shared with the copies of this entry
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
