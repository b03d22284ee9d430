// One switch of the settings popup: the button shown while the setting is on (a tap turns it
// off) and the one shown while it is off.
#pragma once

#include "core/SettingsButtonType.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"

struct SettingsData {
  SettingsButtonType type = SettingsButtonType::Sound;
  platform::Ref<platform::Button> OnButton;
  platform::Ref<platform::Button> OffButton;

  // `off` true shows the off button.
  void Activate(bool off) {
    if (platform::Button* on = OnButton.get()) on->gameObject().SetActive(!off);
    if (platform::Button* offButton = OffButton.get()) offButton->gameObject().SetActive(off);
  }
  void OnClickAction(bool off) { Activate(off); }
};
