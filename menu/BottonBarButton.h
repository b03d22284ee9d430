// One tab of the menu's bottom bar: the screen it shows, its highlight, title and icon animation.
#pragma once

#include "core/BottomButtonActionType.h"
#include "platform/animation/Animation.h"
#include "platform/core/Ref.h"
#include "platform/object/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

class BottonBarButton final : public platform::Component {
 public:
  BottomButtonActionType type = BottomButtonActionType::Home;
  platform::Ref<platform::Button> button;
  platform::Ref<platform::Image> SelectedImage;
  platform::Ref<platform::GameObject> titleText;
  platform::Ref<platform::Animation> _animation;  // the icon's
  bool isInteractable = true;
  bool wasActive = false;
  platform::Ref<platform::GameObject> gameScreen;

  void PressedState(bool pressed);

 protected:
  void Start() override;
};
