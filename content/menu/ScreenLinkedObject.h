// Scene glue: keeps a 3D object (the inventory's turntable, the home screen's archer) shown or
// hidden exactly while the UI screen this component sits on is active.
#pragma once

#include "platform/core/Ref.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"

namespace content {

class ScreenLinkedObject final : public platform::Component {
 public:
  platform::Ref<platform::GameObject> target;
  bool shownWithScreen = true;  // false: hidden while the screen is active

 protected:
  void OnEnable() override { Apply(shownWithScreen); }
  void OnDisable() override { Apply(!shownWithScreen); }

 private:
  void Apply(bool shown) {
    if (platform::GameObject* object = target.get()) object->SetActive(shown);
  }
};

}  // namespace content
