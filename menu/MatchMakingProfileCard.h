// The matchmaking screen's player and opponent cards as the menu's profile and opponent picker
// fill them. Clash matchmaking's handler implements it, so the menu does not depend on clash.
#pragma once

#include <string>

#include "platform/object/Component.h"
#include "platform/ui/Sprite.h"

class MatchMakingProfileCard : public platform::Component {
 public:
  virtual void SetProfileIcon(const platform::Sprite& icon) = 0;
  virtual void SetOpponentIcon(const platform::Sprite& avatar, const platform::Sprite& profileImage,
                               const std::string& name) = 0;

 protected:
  MatchMakingProfileCard() = default;
};
