// Small clips for the audio tests: constants and ramps whose mixed samples are easy to predict.
#pragma once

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

}  // namespace audio_test
