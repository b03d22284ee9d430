// One opponent profile of the clash pool: the character it plays and its name and pictures.
#pragma once

#include <string>

#include "core/CharacterType.h"
#include "platform/ui/Sprite.h"

struct ShuffleData {
  CharacterType characterType = CharacterType::Defalut;
  std::string playerName;
  platform::Sprite playerAvatar;
  platform::Sprite playerProfileImage;
};
