// The revive offer of a classic level: a 5-second countdown on real time (the game's time scale
// does not stretch it) during which a rewarded ad buys the reward supply of arrows; when the
// countdown runs out or the player skips, the loss screen follows.
#pragma once

#include "platform/core/Ref.h"
#include "platform/object/Component.h"
#include "platform/tween/Tween.h"

namespace platform {
class Image;
}

class Controller;
class GamePlayUI;

class RevivePanel final : public platform::Component {
 public:
  static constexpr float kCountdownSeconds = 5;

  platform::Ref<platform::Image> reviveFiller;
  platform::Ref<Controller> playerController;
  platform::Ref<GamePlayUI> uiController;
  platform::Ref<platform::GameObject> panel;
  platform::Tween fillerTween;

  // True opens the offer and starts the countdown; false skips it (the countdown's end, or the
  // skip control) and leads to the loss screen.
  void UpdateReviveScreen(bool show);
  void OnClickedRevive();
  // The rewarded ad's reward: the level goes on with the reward supply.
  void OnRevive();

 private:
  void StartCountdown();
  void SetPanelActive(bool active) const;
};
