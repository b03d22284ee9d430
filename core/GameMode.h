// The game's modes; the mode names are built into the "_Played" keys.
#pragma once

#include <cstdint>

#include "core/EnumNames.h"

enum class GameMode : std::int32_t {
  MainMenu = 0,
  VADAZIZEVUVOD = 1,
  DADEREDODIDA = 2,
};

template <>
struct EnumNames<GameMode> {
  static constexpr std::array<std::pair<GameMode, std::string_view>, 3> table{{
      {GameMode::MainMenu, "MainMenu"},
      {GameMode::VADAZIZEVUVOD, "VADAZIZEVUVOD"},
      {GameMode::DADEREDODIDA, "DADEREDODIDA"},
  }};
};
