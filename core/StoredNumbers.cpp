/*
 * Clamps stored integers on reading, fallback included: -5 under kStoredLevelRange becomes 0.
 */
#include "core/StoredNumbers.h"

#include <algorithm>

int ReadStoredInt(const platform::KeyValueStore& store, std::string_view key, int fallback, StoredRange range) {
  return std::clamp(store.GetInt(key, fallback), range.minimum, range.maximum);
}
