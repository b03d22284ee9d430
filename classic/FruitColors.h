// The colour of each fruit's juice, which tints the fruit burst effect.
#pragma once

#include "core/FruitType.h"
#include "platform/math/Math.h"

struct FruitColors {
  platform::Color Carambole = platform::Color::Hex(0xf2d13a);
  platform::Color Apple = platform::Color::Hex(0xd8242b);
  platform::Color DragonFruit = platform::Color::Hex(0xe0378f);
  platform::Color Pumpkin = platform::Color::Hex(0xf07d16);
  platform::Color WaterMelon = platform::Color::Hex(0xf0435a);

  // That fruit's colour; opaque white for a value that names no fruit.
  platform::Color GetColorByFruitType(FruitType fruit) const {
    switch (fruit) {
      case FruitType::Carambole: return Carambole;
      case FruitType::Apple: return Apple;
      case FruitType::DragonFruit: return DragonFruit;
      case FruitType::Pumpkin: return Pumpkin;
      case FruitType::WaterMelon: return WaterMelon;
    }
    return platform::Color::White();
  }
};
