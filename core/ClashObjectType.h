// What a clash projectile struck.
#pragma once

#include <cstdint>

enum class ClashObjectType : std::int32_t {
  Sand = 0,
  Water = 1,
  Character = 2,
};
