// The haptic presets the game plays, named by what they mean, and the pattern each one is made
// of: pulses of a strength (0..1) and a sharpness (0 a dull thud, 1 a crisp tick).
#pragma once

namespace platform {

enum class HapticPreset { Selection, Success, Failure, MediumImpact, HeavyImpact, RigidImpact };

struct HapticPattern {
  float intensity;
  float sharpness;
  int durationMs;  // of one pulse
  int pulses;
  int gapMs;  // between pulses

  int totalMs() const { return pulses * durationMs + (pulses - 1) * gapMs; }
};

constexpr HapticPattern PatternOf(HapticPreset preset) {
  switch (preset) {
    case HapticPreset::Selection: return {0.35f, 0.9f, 10, 1, 0};
    case HapticPreset::Success: return {0.6f, 0.5f, 40, 2, 80};
    case HapticPreset::Failure: return {0.8f, 0.3f, 50, 3, 60};
    case HapticPreset::MediumImpact: return {0.6f, 0.5f, 25, 1, 0};
    case HapticPreset::HeavyImpact: return {1.0f, 0.3f, 40, 1, 0};
    case HapticPreset::RigidImpact: return {0.7f, 1.0f, 15, 1, 0};
  }
  return {0.0f, 0.0f, 0, 1, 0};
}

}  // namespace platform
