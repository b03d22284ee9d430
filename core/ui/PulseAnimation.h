// An attention pulse on a UI object: its scale swells and settles, looping for as long as the
// object is active. Pause holds it where it is; Restart plays it again from its first frame.
#pragma once

#include "platform/object/Component.h"
#include "platform/tween/Tween.h"

class PulseAnimation final : public platform::Component {
 public:
  float peakScale = 1.08f;
  float periodSeconds = 0.9f;

  void Pause();
  void Restart();
  bool IsPlaying() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  platform::Tween pulse_;
};
