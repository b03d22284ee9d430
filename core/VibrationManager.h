// The one way the game plays haptics: a preset by meaning, or the heavy impact that may also
// rumble a game pad, behind the player's "CanVibrate" switch (absent means on, and is written
// as 1 the first time). The first one created in a world is that world's `instance()`; callers
// skip haptics without one.
#pragma once

#include "platform/haptics/HapticPreset.h"
#include "platform/object/Component.h"

class VibrationManager final : public platform::Component {
 public:
  // The current world's (core/GameRunState.h).
  static VibrationManager*& instance();

  bool CanVibrate = true;

  // One preset, never with a game-pad rumble.
  void HapticFeedback(platform::HapticPreset preset);
  // The heavy impact, with a game-pad rumble.
  void VibrateOnImpact();
  // Switches haptics on or off for the run; the settings switch stores the choice.
  void SetHapticValue(bool value);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
};
