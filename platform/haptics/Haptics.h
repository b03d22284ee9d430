// The haptics service: plays presets on the installed output, behind one global switch. A preset
// plays as a pattern only; a game-pad rumble joins it only when the caller allows it (the heavy
// impact of a hit does, menu ticks do not). While the switch is off nothing plays at all.
#pragma once

#include <memory>

#include "platform/haptics/HapticOutput.h"

namespace platform {

class Haptics {
 public:
  explicit Haptics(std::unique_ptr<HapticOutput> output);

  void Play(HapticPreset preset, bool allowRumble = false);

  bool hapticsEnabled() const { return enabled_; }
  void SetHapticsEnabled(bool enabled) { enabled_ = enabled; }

 private:
  std::unique_ptr<HapticOutput> output_;
  bool enabled_ = true;
};

}  // namespace platform
