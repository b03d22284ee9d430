// Deterministic noise for the synthesiser: a xorshift generator seeded per sound, so every run
// (and every platform) synthesises the same bytes. Not the world's Random: sounds are made once
// at start and must not depend on, or disturb, the game's seeded sequence.
#pragma once

#include <cstdint>

namespace platform::synth {

class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed != 0 ? seed : 0x9e3779b9u) {}

  std::uint32_t NextBits() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }
  // Uniform in [0, 1).
  float Uniform() { return static_cast<float>(NextBits() >> 8) * (1.0f / 16777216.0f); }
  // White noise, uniform in [-1, 1).
  float White() { return 2.0f * Uniform() - 1.0f; }
  // Uniform in [low, high).
  float Range(float low, float high) { return low + (high - low) * Uniform(); }

 private:
  std::uint32_t state_;
};

}  // namespace platform::synth
