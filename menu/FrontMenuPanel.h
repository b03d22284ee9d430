// The frame of the main menu around its screens: the header with the counters, the bottom bar,
// the settings button and the close buttons of the two "not enough" popups. Keeps the counters in
// step with every currency change while enabled.
#pragma once

#include <vector>

#include "core/PlayerDataScriptable.h"
#include "menu/BottomBar.h"
#include "menu/PopupManager.h"
#include "menu/TopBar.h"
#include "platform/core/Ref.h"
#include "platform/object/Component.h"
#include "platform/ui/Button.h"

class FrontMenuPanel final : public platform::Component {
 public:
  PlayerDataScriptable* playerDataScriptable = nullptr;
  platform::Ref<PopupManager> popupManager;
  platform::Ref<platform::Button> settingsButton;
  TopBar topBar;
  BottomBar bottomBar;
  std::vector<platform::Ref<platform::Button>> NoEnoughPopUpCloseBtn;

  void UpdateCoins();
  // Leads to the shop and closes both money popups.
  void CloseMoneyPopUp();

 protected:
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  platform::SubscriptionId coinsSubscription_ = 0;
};
