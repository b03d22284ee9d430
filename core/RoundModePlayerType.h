// The two sides of a clash match.
#pragma once

#include <cstdint>

enum class RoundModePlayerType : std::int32_t {
  Player = 0,
  Opponent = 1,
};
