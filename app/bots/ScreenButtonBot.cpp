/*
 * Each frame refreshes the kept buttons if needed, picks the first usable one by name order, and
 * taps it once it has been in view long enough.
 */
#include "app/bots/ScreenButtonBot.h"

#include "engine/input/ScriptedInput.h"
#include "platform/runtime/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

namespace app {

// Dereferences the kept refs unchecked, so BeforeFrame must first have rebuilt the list if one was
// destroyed.
platform::Button* ScreenButtonBot::Shown(const std::string& name) const {
  for (const platform::Ref<platform::Button>& kept : buttons_) {
    platform::Button* button = kept.get();
    if (button->gameObject().name() == name && button->isActiveAndEnabled() && button->interactable()) return button;
  }
  return nullptr;
}

bool ScreenButtonBot::BeforeFrame(platform::World& world) {
  if (kept_.Refresh(world, AnyDestroyed(buttons_))) {
    buttons_.clear();
    for (const auto& object : kept_.objects()) {
      for (const auto& component : object->components()) {
        if (auto* button = component->As<platform::Button>()) buttons_.emplace_back(*button);
      }
    }
  }
  for (const std::string& name : names_) {
    platform::Button* button = Shown(name);
    if (!button) continue;
    const double now = world.time().unscaledTime;
    if (seen_ != name) {
      seen_ = name;
      seenSince_ = now;
    }
    // Unscaled time keeps this wait independent of the time scale: a button first seen at 10.0 is
    // pressed from 11.5 on.
    if (now - seenSince_ < kLookSeconds || !input_.idle()) return true;
    const auto* rect = button->gameObject().GetComponent<platform::RectTransform>();
    if (!rect) return true;
    input_.Press(0, rect->screenRect().center());
    input_.Release(0);
    // Forgetting the name makes even the same button wait the full time again.
    seen_.clear();
    ++taps_;
    return true;
  }
  seen_.clear();
  return false;
}

}  // namespace app
