// The kinds of clash hits shown as impact icons.
#pragma once

#include <cstdint>

enum class BodyPartType : std::int32_t {
  Crippled = 0,
  HeadShot = 1,
  HeartShot = 2,
  KneeHit = 3,
  SkullShot = 4,
  DoubleShot = 5,
};
