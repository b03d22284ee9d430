// The breakable fruits of classic levels.
#pragma once

#include <cstdint>

enum class FruitType : std::int32_t {
  Carambole = 0,
  Apple = 1,
  DragonFruit = 2,
  Pumpkin = 3,
  WaterMelon = 4,
};
