// The menu's popup panels.
#pragma once

#include <cstdint>

enum class PopupType : std::int32_t {
  GemsPack = 1,
  CoinsPack = 2,
  Level = 3,
  Settings = 4,
  Profile = 5,
  NotEnoughGold = 6,
  NotEnoughGems = 7,
};
