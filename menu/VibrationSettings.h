// The vibration switch of the settings popup: two buttons over the stored "CanVibrate" choice,
// which it hands to the haptics service at every tap.
#pragma once

#include "platform/animation/Animation.h"
#include "platform/core/Ref.h"
#include "platform/object/Component.h"
#include "platform/ui/Button.h"

class VibrationSettings final : public platform::Component {
 public:
  platform::Ref<platform::Button> OnBtn;   // switches haptics on; usable while they are off
  platform::Ref<platform::Button> OffBtn;  // switches them off; usable while they are on
  platform::Ref<platform::Animation> OnAnim;
  platform::Ref<platform::Animation> OffAnim;
  bool ShouldTurnOffObject = false;  // hide the unusable button instead of only disabling it
  bool CanVibrate = true;

 protected:
  void Start() override;

 private:
  void Switch(bool on);
  void Refresh(bool animate);
};
