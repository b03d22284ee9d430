// One clash arena of the arena table: its title, prize and entry fee (authored), and the player's
// wins and losses there, kept in memory and in the arena's "totalPlayerWins_" and
// "totalPlayerLosses_" keys. The keys follow the arena's position: RoundModeDesert, RoundModeSnow,
// RoundModeIsland; any other scene has none.
#pragma once

#include <string>

#include "core/SceneNames.h"

namespace platform {
class KeyValueStore;
}

struct ModeData {
  SceneNames type = SceneNames::RoundModeDesert;
  std::string title;
  int totalPrize = 0;
  int entryFee = 0;
  int totalPlayerWins = 0;
  int totalPlayerLosses = 0;

  int GetTotalPrize() const { return totalPrize; }
  int GetEntryFee() const { return entryFee; }

  void LoadModeData(const platform::KeyValueStore& store, SceneNames arena);
  // Adds to the stored counters only.
  void SaveModeData(platform::KeyValueStore& store, int wins, int losses) const;
  // Adds to the counters in memory, then to the stored ones.
  void SetAndSaveModeData(platform::KeyValueStore& store, int wins, int losses);
};
