// The classic level list (index = level index) and the tutorial level that precedes it.
#pragma once

#include <vector>

#include "core/LevelDataInfoScriptable.h"

struct LevelDataScriptable {
  std::vector<LevelDataInfoScriptable> stageData;
  LevelDataInfoScriptable tutorialLevel;

  int GetTotalLevelCounts() const { return static_cast<int>(stageData.size()); }
  SceneNames GetLevelScene(int index) const { return stageData[static_cast<std::size_t>(index)].scene; }
  SceneNames GetTutorialLevelScene() const { return tutorialLevel.scene; }
};
