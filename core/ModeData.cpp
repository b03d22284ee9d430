/*
 * Ties an arena scene to its pair of store keys and moves win and loss tallies between memory and
 * store. Loading replaces the tallies in memory, while saving adds to what the store holds. A
 * scene without keys leaves the store untouched.
 */
#include "core/ModeData.h"

#include <array>
#include <optional>
#include <string_view>

#include "core/StoredNumbers.h"
#include "core/StringsScript.h"
#include "platform/store/KeyValueStore.h"

namespace {

struct ArenaKeys {
  std::string_view wins;
  std::string_view losses;
};

// Row order must match the consecutive SceneNames values that start at RoundModeDesert.
constexpr std::array<ArenaKeys, 3> kArenaKeys{{
    {StringsScript::TotalPlayerWinsDesert, StringsScript::TotalPlayerLossesDesert},
    {StringsScript::TotalPlayerWinsSnow, StringsScript::TotalPlayerLossesSnow},
    {StringsScript::TotalPlayerWinsIsland, StringsScript::TotalPlayerLossesIsland},
}};

std::optional<ArenaKeys> KeysOf(SceneNames arena) {
  // RoundModeIsland gives 9 - 7 = 2, the last row; MainMenu gives 1 - 7 = -6 and so has no keys.
  const int position = static_cast<int>(arena) - static_cast<int>(SceneNames::RoundModeDesert);
  if (position < 0 || position >= static_cast<int>(kArenaKeys.size())) return std::nullopt;
  return kArenaKeys[static_cast<std::size_t>(position)];
}

}  // namespace

void ModeData::LoadModeData(const platform::KeyValueStore& store, SceneNames arena) {
  const auto keys = KeysOf(arena);
  if (!keys) return;
  totalPlayerWins = ReadStoredInt(store, keys->wins, 0, kStoredTallyRange);
  totalPlayerLosses = ReadStoredInt(store, keys->losses, 0, kStoredTallyRange);
}

void ModeData::SaveModeData(platform::KeyValueStore& store, int wins, int losses) const {
  const auto keys = KeysOf(type);
  if (!keys) return;
  // The arguments are increments, not totals: a stored 12 with wins 1 becomes 13.
  store.SetInt(keys->wins, ReadStoredInt(store, keys->wins, 0, kStoredTallyRange) + wins);
  store.SetInt(keys->losses, ReadStoredInt(store, keys->losses, 0, kStoredTallyRange) + losses);
}

void ModeData::SetAndSaveModeData(platform::KeyValueStore& store, int wins, int losses) {
  totalPlayerWins += wins;
  totalPlayerLosses += losses;
  SaveModeData(store, wins, losses);
}
