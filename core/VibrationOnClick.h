// Sits on a button and attaches an empty click handler to it: the button's click plays no haptics
// of its own (the screens play theirs through VibrationManager).
#pragma once

#include "platform/core/Event.h"
#include "platform/object/Component.h"

class VibrationOnClick final : public platform::Component {
 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  platform::SubscriptionId subscription_ = 0;
};
