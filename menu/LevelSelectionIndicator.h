// The player's marker on the classic level map: avatar and name.
#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "platform/object/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class LevelSelectionIndicator final : public platform::Component {
 public:
  platform::Ref<platform::Image> profileImage;
  platform::Ref<platform::Text> nameText;

  void SetProfile(const platform::Sprite& sprite, const std::string& name);
};
