// On a pop-up slot that can be shot: its breakable target's aim event freezes the slot's group
// and takes the slot out of the rotation.
#pragma once

#include "classic/PopUpManager.h"
#include "platform/core/Ref.h"
#include "platform/object/Component.h"

class PopUpObject final : public platform::Component {
 public:
  platform::Ref<PopUpManager> popUpManager;

  void OnSetTarget() {
    if (popUpManager) popUpManager->PauseHitSlot(&gameObject(), 1);
  }
};
