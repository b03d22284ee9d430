// The headless haptic output: nothing to feel, so it keeps what would have been felt, in order,
// for tests and for hosts without a game pad.
#pragma once

#include <vector>

#include "platform/haptics/HapticOutput.h"

namespace engine {

class HapticRecorder final : public platform::HapticOutput {
 public:
  struct Rumbled {
    float lowFrequency;
    float highFrequency;
    int durationMs;
  };

  void Vibrate(platform::HapticPreset preset, const platform::HapticPattern& pattern) override {
    presets_.push_back(preset);
  }
  void Rumble(float lowFrequency, float highFrequency, int durationMs) override {
    rumbles_.push_back({lowFrequency, highFrequency, durationMs});
  }

  const std::vector<platform::HapticPreset>& presets() const { return presets_; }
  const std::vector<Rumbled>& rumbles() const { return rumbles_; }
  void Clear() {
    presets_.clear();
    rumbles_.clear();
  }

 private:
  std::vector<platform::HapticPreset> presets_;
  std::vector<Rumbled> rumbles_;
};

}  // namespace engine
