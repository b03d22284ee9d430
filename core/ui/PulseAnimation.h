// An attention pulse on a UI object: its scale swells and settles, looping for as long as the
// object is active. Pause holds it where it is; Restart plays it again from its first frame.
// Disabling it kills the loop and leaves the object at its resting scale. The first breath starts
// with the component (its settings and the resting scale are read then), later ones with each
// enable.
#pragma once

#include "platform/math/Math.h"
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
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Begin();

  platform::Tween pulse_;
  platform::Vec3 restScale_{1, 1, 1};
  bool started_ = false;
};
