// The one random source of a world, seeded from --seed. Its numbers depend on the seed only, so
// a run can be replayed exactly.
#pragma once

#include <cstdint>

namespace platform {

class Random {
 public:
  explicit Random(std::uint64_t seed = 1) { Seed(seed); }

  void Seed(std::uint64_t seed);
  // Uniform float in [min, max], both ends included.
  float Range(float min, float max);
  // Uniform int in [min, maxExclusive); min when the range is empty.
  int Range(int min, int maxExclusive);
  // Uniform float in [0, 1].
  float Value();
  // True with the given probability: always for 1, never for 0.
  bool Chance(float probability);
  std::uint64_t NextBits();

 private:
  std::uint64_t state_[4] = {};
};

}  // namespace platform
