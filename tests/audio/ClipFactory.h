// Small clips for the audio tests: constants and ramps whose mixed samples are easy to predict.
#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace audio_test {

inline platform::AudioClipPtr ConstantClip(float value, float seconds, int frequency = 48000) {
  const auto frames = static_cast<std::size_t>(seconds * frequency + 0.5f);
  return std::make_shared<platform::AudioClip>("constant", 1, frequency, std::vector<float>(frames, value));
}

inline platform::AudioClipPtr SamplesClip(std::vector<float> samples, int channels = 1, int frequency = 48000) {
  return std::make_shared<platform::AudioClip>("samples", channels, frequency, std::move(samples));
}

// A clip made on demand that counts how often it was rendered.
inline platform::AudioClipPtr CountedClip(std::atomic<int>& renders, float value, float seconds, int channels = 1) {
  return std::make_shared<platform::AudioClip>("counted", [&renders, value, seconds, channels] {
    ++renders;
    const auto frames = static_cast<std::size_t>(seconds * 48000 + 0.5f);
    return platform::AudioClip::Samples{channels, 48000, std::vector<float>(frames * channels, value)};
  });
}

// As CountedClip, given its shape up front, as a synthesised clip is.
inline platform::AudioClipPtr CountedShapedClip(std::atomic<int>& renders, float value, float seconds) {
  const int frames = static_cast<int>(seconds * 48000 + 0.5f);
  return std::make_shared<platform::AudioClip>(
      "counted", platform::AudioClip::Shape{1, 48000, frames}, [&renders, value, frames] {
        ++renders;
        return platform::AudioClip::Samples{1, 48000, std::vector<float>(static_cast<std::size_t>(frames), value)};
      });
}

}  // namespace audio_test
