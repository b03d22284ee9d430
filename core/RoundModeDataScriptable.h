// The clash arena table, one ModeData row per arena, shared by the menu, matchmaking, the match
// and its results. Init loads every arena's stored wins and losses once at start; afterwards the
// rows in memory and the store move together.
#pragma once

#include <vector>

#include "core/ModeData.h"
#include "platform/store/KeyValueStore.h"

class RoundModeDataScriptable {
 public:
  explicit RoundModeDataScriptable(platform::KeyValueStore& store) : store_(store) {}

  std::vector<ModeData> modeData;

  void Init();
  // 0 when no row is that arena.
  int OnWinGetModePrize(SceneNames arena) const;
  int GetTotalWins(SceneNames arena) const;
  int GetBetPrice(SceneNames arena) const;
  void SetAndSaveTotalWinsAndLosses(SceneNames arena, int wins, int losses);

  const ModeData* Find(SceneNames arena) const;

 private:
  platform::KeyValueStore& store_;
};
