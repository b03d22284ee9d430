// Settings for a whole UI subtree: its alpha multiplies the colours drawn below, and turning off
// interactable or blocksRaycasts makes every control below unusable or transparent to pointers.
#pragma once

#include "platform/object/Component.h"

namespace platform {

class CanvasGroup final : public Component {
 public:
  float alpha = 1;
  bool blocksRaycasts = true;

  bool interactable() const { return interactable_; }
  // Also refreshes the look of the controls below.
  void SetInteractable(bool interactable);

 private:
  bool interactable_ = true;
};

}  // namespace platform
