// Shows the world's frame count in a text, rewritten every frame without allocating (the text
// stays short enough for the string's own buffer).
#pragma once

#include "platform/core/Ref.h"
#include "platform/object/Component.h"

namespace platform {
class Text;
}

namespace content {

class FrameCounter final : public platform::Component {
 public:
  platform::Ref<platform::Text> label;

 protected:
  void Update() override;
};

}  // namespace content
