// The pool of opponent profiles that clash matchmaking draws from.
#pragma once

#include <vector>

#include "core/ShuffleData.h"
#include "platform/time/Random.h"

struct ShuffleDataScriptable {
  std::vector<ShuffleData> playerShuffleData;

  // A uniformly random entry of the pool (which content guarantees is not empty).
  const ShuffleData& GetOpponent(platform::Random& random) const {
    return playerShuffleData[static_cast<std::size_t>(random.Range(0, static_cast<int>(playerShuffleData.size())))];
  }
};
