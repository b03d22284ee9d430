// What every demo button does besides its own job: names itself in the "last pressed" label,
// plays the click sound (when the clip library has one) and a selection haptic.
#pragma once

#include <string_view>

#include "platform/audio/AudioClip.h"
#include "platform/core/Ref.h"
#include "platform/object/Component.h"

namespace platform {
class Button;
class Text;
}  // namespace platform

namespace content {

class ButtonFeedback final : public platform::Component {
 public:
  platform::Ref<platform::Text> lastPressedLabel;
  platform::AudioClipPtr click;  // none: the press is silent

  // Makes presses of `button` give feedback under `name`.
  void Watch(platform::Button& button, std::string_view name);
  void Pressed(std::string_view name);
};

}  // namespace content
