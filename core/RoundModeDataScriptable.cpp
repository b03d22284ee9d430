/*
 * Looks up arena rows by scene and records match results in them. The queries share Find, which
 * returns the first matching row, and answer from memory, so Init must run before stored wins show
 * up.
 */
#include "core/RoundModeDataScriptable.h"

void RoundModeDataScriptable::Init() {
  for (ModeData& row : modeData) row.LoadModeData(store_, row.type);
}

const ModeData* RoundModeDataScriptable::Find(SceneNames arena) const {
  for (const ModeData& row : modeData) {
    if (row.type == arena) return &row;
  }
  return nullptr;
}

int RoundModeDataScriptable::OnWinGetModePrize(SceneNames arena) const {
  const ModeData* row = Find(arena);
  return row ? row->totalPrize : 0;
}

int RoundModeDataScriptable::GetTotalWins(SceneNames arena) const {
  const ModeData* row = Find(arena);
  return row ? row->totalPlayerWins : 0;
}

int RoundModeDataScriptable::GetBetPrice(SceneNames arena) const {
  const ModeData* row = Find(arena);
  return row ? row->entryFee : 0;
}

// Takes increments, which each matching row adds to memory and store; an arena without a row
// changes nothing.
void RoundModeDataScriptable::SetAndSaveTotalWinsAndLosses(SceneNames arena, int wins, int losses) {
  for (ModeData& row : modeData) {
    if (row.type == arena) row.SetAndSaveModeData(store_, wins, losses);
  }
}
