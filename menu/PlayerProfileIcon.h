// One avatar the player can choose in the profile popup.
#pragma once

#include "platform/core/Ref.h"
#include "platform/object/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

class PlayerProfileIcon final : public platform::Component {
 public:
  int index = 0;  // position in the profile's list
  platform::Ref<platform::Button> button;
  platform::Ref<platform::Image> imageIcon;
  platform::Ref<platform::GameObject> selectedImage;  // the highlight
  platform::Ref<platform::GameObject> unSelectedImage;
};
