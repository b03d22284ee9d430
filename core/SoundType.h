// The shared sounds of the sound system asset.
#pragma once

#include <cstdint>

enum class SoundType : std::int32_t {
  Button = 0,
  HitTarget = 1,
  DrawBowSound = 2,
  releaseSound = 3,
  BGSound = 4,
  BGMusic = 5,
};
