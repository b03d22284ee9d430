// The synthesiser's working buffer: interleaved float samples, mono or stereo, at the output
// rate of the audio device (48 kHz, so the mixer never resamples a synthesised clip). Recipes
// build Sounds; the sound bank turns each finished one into an immutable AudioClip.
#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

namespace platform::synth {

inline constexpr int kSynthRate = 48000;
inline constexpr float kSynthRateF = static_cast<float>(kSynthRate);

// Rounded half away from zero, as std::lround, and usable in a constant expression (a recipe's length).
constexpr int FramesFor(float seconds) {
  const double frames = seconds * kSynthRateF;
  return static_cast<int>(frames < 0 ? frames - 0.5 : frames + 0.5);
}

struct Sound {
  int channels = 1;
  std::vector<float> samples;

  static Sound Silence(float seconds, int channels = 1) { return SilenceFrames(FramesFor(seconds), channels); }
  static Sound SilenceFrames(int frames, int channels = 1) {
    return {channels, std::vector<float>(static_cast<std::size_t>(frames) * channels, 0.0f)};
  }
  int frames() const { return static_cast<int>(samples.size()) / channels; }
  float length() const { return static_cast<float>(frames()) / kSynthRateF; }
};

// A mono sound of `seconds` whose every sample is sample(t), with t the seconds since its
// start; `sample` is usually a mutable lambda holding its oscillators and filters.
template <typename F>
Sound Render(float seconds, F&& sample) {
  Sound sound = Sound::Silence(seconds);
  for (int i = 0; i < sound.frames(); ++i) sound.samples[static_cast<std::size_t>(i)] = sample(i / kSynthRateF);
  return sound;
}

}  // namespace platform::synth
