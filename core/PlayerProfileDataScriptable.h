// The profile pictures the player can choose from (settings and profile).
#pragma once

#include <vector>

#include "platform/ui/Sprite.h"

struct PlayerProfileDataScriptable {
  std::vector<platform::Sprite> playerImages;
};
