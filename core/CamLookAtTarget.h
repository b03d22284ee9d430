// Where the arrow camera looks on arrival.
#pragma once

#include <cstdint>

enum class CamLookAtTarget : std::int32_t {
  OnHitObj = 0,
  OnMissObj = 1,
};
