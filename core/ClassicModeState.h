// The state of the classic level in progress.
#pragma once

#include <cstdint>

enum class ClassicModeState : std::int32_t {
  Play = 0,
  Won = 1,
  Failed = 2,
  Hold = 3,
};
