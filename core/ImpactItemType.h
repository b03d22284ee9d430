// The materials of classic targets, choosing the impact effect.
#pragma once

#include <cstdint>

enum class ImpactItemType : std::int32_t {
  WOOD = 0,
  STEEL = 1,
  CONCRETE = 2,
  GLASS = 3,
  FRUIT = 4,
};
