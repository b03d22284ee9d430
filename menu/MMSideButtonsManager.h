// The home screen's side buttons: free coins and free gems for a rewarded video, and the profile.
// A reward is paid only from the video's reward callback.
#pragma once

#include "core/PlayerDataScriptable.h"
#include "core/ui/CurrencyAnimationManager.h"
#include "menu/PopupManager.h"
#include "platform/core/Ref.h"
#include "platform/object/Component.h"
#include "platform/ui/Button.h"

class MMSideButtonsManager final : public platform::Component {
 public:
  static constexpr int kFreeCoins = 200;
  static constexpr int kFreeGems = 10;

  platform::Ref<platform::Button> freeCoinsButton;
  platform::Ref<platform::Button> freeDiamondsButton;
  platform::Ref<platform::Button> profileButton;
  platform::Ref<PopupManager> popupManager;
  PlayerDataScriptable* playerDataScriptable = nullptr;
  platform::Ref<CurrencyAnimationManager> currAnimManager;

 protected:
  void Start() override;

 private:
  void FreeCoins();
  void FreeGems();
};
