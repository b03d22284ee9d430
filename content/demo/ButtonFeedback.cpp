/*
 * Ties a button's click to one shared feedback component: Watch subscribes a handler that carries
 * its own copy of the name, and each click runs Pressed, which skips the label, sound or haptic if
 * that part is absent.
 */
#include "content/demo/ButtonFeedback.h"

#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/haptics/Haptics.h"
#include "platform/runtime/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace content {

void ButtonFeedback::Watch(platform::Button& button, std::string_view name) {
  platform::Ref<ButtonFeedback> self(this);
  button.onClick.Subscribe([self, name = std::string(name)] {
    // The handler can outlive this component, so it looks the component up again at each click and
    // does nothing once the reference is empty.
    if (ButtonFeedback* feedback = self.get()) feedback->Pressed(name);
  });
}

void ButtonFeedback::Pressed(std::string_view name) {
  if (platform::Text* label = lastPressedLabel.get()) label->SetText(std::string("Last: ").append(name));
  if (auto* source = GetComponent<platform::AudioSource>(); source && click) source->PlayOneShot(click);
  if (auto* haptics = world().TryGet<platform::Haptics>()) haptics->Play(platform::HapticPreset::Selection);
}

}  // namespace content
