// Amplitude and pitch shapes over time, as pure functions of the seconds since a note began, so
// a recipe can evaluate them at any sample without carrying state.
#pragma once

#include <algorithm>
#include <cmath>

namespace platform::synth {

// Attack to 1, decay to the sustain level, held until the gate closes, then released to 0.
struct Adsr {
  float attack = 0.005f;
  float decay = 0.1f;
  float sustain = 0.7f;
  float release = 0.2f;

  // The level `t` seconds into a note whose gate stays open for `gate` seconds.
  float At(float t, float gate) const {
    if (t < 0.0f) return 0.0f;
    if (t >= gate) return std::max(0.0f, Held(gate) * (1.0f - (t - gate) / std::max(release, 1e-6f)));
    return Held(t);
  }
  // The note's whole length, release included.
  float Length(float gate) const { return gate + release; }

 private:
  float Held(float t) const {
    if (t < attack) return t / attack;
    const float d = (t - attack) / std::max(decay, 1e-6f);
    return d >= 1.0f ? sustain : 1.0f + (sustain - 1.0f) * d;
  }
};

// A percussive shape: a linear rise over `attack` seconds, then exponential decay with time
// constant `tau` (the level falls to 1/e after tau seconds).
inline float Percussive(float t, float attack, float tau) {
  if (t < 0.0f) return 0.0f;
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / tau);
}

// A glide between two values over `seconds`, geometric (even in musical pitch) when both
// are positive; `curve` above 1 holds near `from` longer, below 1 leaves it sooner.
struct Sweep {
  float from = 440.0f;
  float to = 440.0f;
  float seconds = 1.0f;
  float curve = 1.0f;

  float At(float t) const {
    const float linear = std::clamp(t / seconds, 0.0f, 1.0f);
    const float x = curve == 1.0f ? linear : std::pow(linear, curve);
    if (from > 0.0f && to > 0.0f) return from * std::exp2(std::log2(to / from) * x);
    return from + (to - from) * x;
  }
};

// A raised-cosine bump from 0 up to 1 and back over [start, start + length): gusts and swells.
inline float Swell(float t, float start, float length) {
  const float x = (t - start) / length;
  if (x <= 0.0f || x >= 1.0f) return 0.0f;
  return 0.5f - 0.5f * std::cos(6.28318530718f * x);
}

}  // namespace platform::synth
