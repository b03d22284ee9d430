// One card of the duel's result screen: the crown and the win or lose mark, the archer's avatar
// and profile picture, its name, the coins it won and the bet it carried.
#pragma once

#include <string>

#include "core/RoundModePlayerType.h"
#include "platform/core/Ref.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

struct WinScreenData {
  RoundModePlayerType type = RoundModePlayerType::Player;
  platform::Ref<platform::GameObject> winIcon;
  platform::Ref<platform::GameObject> looseIcon;
  platform::Ref<platform::GameObject> crownIcon;
  platform::Ref<platform::Image> PlayerAvatarImage;
  platform::Ref<platform::Image> playerProfileImage;
  platform::Ref<platform::Text> playerTitleText;
  platform::Ref<platform::Text> playerWinAmountsText;
  platform::Ref<platform::Text> betAmountText;

  void SetUpWinData(const std::string& name);
  void SetUpLooseData(const std::string& name);
  void SetUpPlayerData(const platform::Sprite& avatar, const platform::Sprite& profileImage);
};
