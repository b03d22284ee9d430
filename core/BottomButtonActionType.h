// What a button of the menu's bottom bar opens.
#pragma once

#include <cstdint>

enum class BottomButtonActionType : std::int32_t {
  Inventory = 0,
  Home = 1,
  Shop = 2,
  Locked1 = 3,
  Locked2 = 4,
  LevelScreen = 5,
  MatchMakingScreen = 6,
};
