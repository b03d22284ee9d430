/*
 * Ties an empty click subscription to the component's lifetime: taken in Awake, given back in
 * OnDestroy.
 */
#include "core/VibrationOnClick.h"

#include "platform/ui/Button.h"

void VibrationOnClick::Awake() {
  if (auto* button = GetComponent<platform::Button>()) subscription_ = button->onClick.Subscribe([] {});
}

void VibrationOnClick::OnDestroy() {
  if (auto* button = GetComponent<platform::Button>()) button->onClick.Unsubscribe(subscription_);
}
