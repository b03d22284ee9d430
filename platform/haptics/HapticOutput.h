// Where haptics are felt: the phone's haptic engine plays a preset's pattern, a game pad's two
// rumble motors (low and high frequency, 0..1) run for a time. An output that lacks one of them
// ignores that call.
#pragma once

#include "platform/haptics/HapticPreset.h"

namespace platform {

class HapticOutput {
 public:
  virtual ~HapticOutput() = default;
  virtual void Vibrate(HapticPreset preset, const HapticPattern& pattern) = 0;
  virtual void Rumble(float lowFrequency, float highFrequency, int durationMs) = 0;
};

}  // namespace platform
