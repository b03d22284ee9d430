// On a pop-up slot that can be shot: its breakable target's aim event freezes the slot's group
// and takes the slot out of the rotation; the slot stays still until the arrow has arrived (the
// target's burst), so a long flight does not end on a board that has already dropped.
#pragma once

#include "classic/PopUpManager.h"
#include "platform/core/Ref.h"
#include "platform/object/Component.h"

class PopUpObject final : public platform::Component {
 public:
  static constexpr float kFreezeSeconds = 1;

  platform::Ref<PopUpManager> popUpManager;

  void OnSetTarget() {
    if (popUpManager) popUpManager->PauseHitSlot(&gameObject(), kFreezeSeconds, !arrived_);
  }
  void OnArrowArrived() {
    arrived_ = true;
    if (popUpManager) popUpManager->ArrowArrived(&gameObject());
  }

 private:
  bool arrived_ = false;
};
