/*
 * Drives the open game pad's rumble motors, and does nothing while no pad is set.
 */
#include "engine/window/SdlRumbleOutput.h"

#include <algorithm>

namespace engine {

void SdlRumbleOutput::Rumble(float lowFrequency, float highFrequency, int durationMs) {
  if (!pad_) return;
  // Maps 0 to 1 onto SDL's 16-bit range, so 0.5 becomes 32767.
  auto strength = [](float v) { return static_cast<Uint16>(std::clamp(v, 0.0f, 1.0f) * 0xffff); };
  SDL_GameControllerRumble(pad_, strength(lowFrequency), strength(highFrequency),
                           static_cast<Uint32>(std::max(durationMs, 0)));
}

}  // namespace engine
