// Bounds on the numbers the game keeps in the store. A save can be edited or damaged outside the
// game, so a number that indexes, is shown or is advanced is brought into its range where it is
// read; the ranges reach far past anything play produces, so a real save reads unchanged.
#pragma once

#include <string_view>

#include "platform/store/KeyValueStore.h"

struct StoredRange {
  int minimum;
  int maximum;
};

// Levels won ("Level", "DummyLevel"): never negative (it indexes the level list), and far enough
// below INT_MAX that showing the next level's number or advancing it cannot overflow.
inline constexpr StoredRange kStoredLevelRange{0, 1'000'000};
// Coins and gems: never negative, with room above for any reward to be added.
inline constexpr StoredRange kStoredCurrencyRange{0, 1'000'000'000};
// Tallies of games won and lost, which every game adds to.
inline constexpr StoredRange kStoredTallyRange{0, 1'000'000'000};

// The stored integer at `key` (or `fallback` when absent) clamped into `range`.
int ReadStoredInt(const platform::KeyValueStore& store, std::string_view key, int fallback, StoredRange range);
