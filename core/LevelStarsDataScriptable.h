// The stars of each classic level's last win, under "LevelStars_" + the level's selected index.
#pragma once

#include <string>

#include "core/StringsScript.h"
#include "platform/store/KeyValueStore.h"

class LevelStarsDataScriptable {
 public:
  explicit LevelStarsDataScriptable(platform::KeyValueStore& store) : store_(store) {}

  void SetLevelStarsData(int index, int stars) { store_.SetInt(Key(index), stars); }
  int GetLevelStarDataByIndex(int index) const { return store_.GetInt(Key(index), 0); }

 private:
  static std::string Key(int index) { return std::string(StringsScript::LevelStars) + std::to_string(index); }

  platform::KeyValueStore& store_;
};
