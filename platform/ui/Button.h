// A pressable control: onClick runs when a finger lifts over the button that it pressed, while
// the button is interactable.
#pragma once

#include "platform/core/Event.h"
#include "platform/ui/Selectable.h"

namespace platform {

class Button final : public Selectable, public IPointerClickHandler {
 public:
  Event<> onClick;

  void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace platform
