// One card of the matchmaking screen: whose it is, the avatar, name and win count shown on it,
// and its profile pictures (the last one is the opponent's picture once it is revealed).
#pragma once

#include <vector>

#include "core/RoundModePlayerType.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

struct MatchMakingData {
  RoundModePlayerType type = RoundModePlayerType::Player;
  platform::Ref<platform::Image> playerAvatar;
  platform::Ref<platform::Text> playerName;
  platform::Ref<platform::Text> noOfWins;
  std::vector<platform::Ref<platform::Image>> playerProfileImages;
};
