// One card of the level screen's arena strip: the arena's title, prize, entry fee and the
// player's wins and losses there, with a lock overlay until the arena before it has been won
// often enough. The card stores the fee and prize matchmaking is opened with.
#pragma once

#include <string>

#include "core/SceneNames.h"
#include "platform/core/Ref.h"
#include "platform/object/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class RoundModeButton final : public platform::Component {
 public:
  SceneNames ModeType = SceneNames::RoundModeDesert;  // the arena scene
  platform::Ref<platform::Button> button;
  platform::Ref<platform::Text> modeTitle;
  platform::Ref<platform::Image> buttonIcon;  // the arena's picture
  platform::Ref<platform::Text> prizeAmount;
  platform::Ref<platform::Text> winAmount;
  platform::Ref<platform::Text> loseAmount;
  platform::Ref<platform::Text> entryFeeAmount;
  platform::Ref<platform::GameObject> lockedOverlay;
  int betAmount = 0;    // the entry fee, in coins
  int priceAmount = 0;  // the prize, in coins
  bool isLocked = true;

  // Shows the numbers and the title, stores fee and prize, and unlocks the card when asked.
  void ConfigureModeBtn(int reward, int fee, int totWin, int totLoss, const std::string& title, bool isUnlocked);
  void Unlock();
};
