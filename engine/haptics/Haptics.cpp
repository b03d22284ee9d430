#include "platform/haptics/Haptics.h"

#include <stdexcept>

namespace platform {

Haptics::Haptics(std::unique_ptr<HapticOutput> output) : output_(std::move(output)) {
  if (!output_) throw std::invalid_argument("haptics need an output");
}

// The rumble follows the pattern: its strength drives the low-frequency motor, its sharpness the
// share of the high-frequency one, for the pattern's whole length.
void Haptics::Play(HapticPreset preset, bool allowRumble) {
  if (!enabled_) return;
  const HapticPattern pattern = PatternOf(preset);
  output_->Vibrate(preset, pattern);
  if (allowRumble) output_->Rumble(pattern.intensity, pattern.intensity * pattern.sharpness, pattern.totalMs());
}

}  // namespace platform
