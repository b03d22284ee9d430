// Haptics on a desktop: a game pad's rumble motors. A desktop has no haptic engine of a phone,
// so plain presets are not felt; those played with rumble allowed drive the pad.
#pragma once

#include <SDL.h>

#include "platform/haptics/HapticOutput.h"

namespace engine {

class SdlRumbleOutput final : public platform::HapticOutput {
 public:
  void SetGamePad(SDL_GameController* pad) { pad_ = pad; }
  void Vibrate(platform::HapticPreset, const platform::HapticPattern&) override {}
  void Rumble(float lowFrequency, float highFrequency, int durationMs) override;

 private:
  SDL_GameController* pad_ = nullptr;
};

}  // namespace engine
