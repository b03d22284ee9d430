/*
 * Connects the menu's buttons and currency counters to the bottom bar, popups and player data.
 * OnEnable subscribes to coin changes and OnDisable ends that subscription, while Start wires the
 * buttons and fills the counters once without waiting for a change.
 */
#include "menu/FrontMenuPanel.h"

void FrontMenuPanel::OnEnable() {
  if (playerDataScriptable)
    coinsSubscription_ = playerDataScriptable->OnCoinsAddition.Subscribe([this] { UpdateCoins(); });
}

void FrontMenuPanel::Start() {
  if (platform::Button* b = settingsButton.get()) {
    b->onClick.Subscribe([this] {
      if (PopupManager* popups = popupManager.get()) popups->OpenPopup(PopupType::Settings);
    });
  }
  bottomBar.Init();
  for (const platform::Ref<platform::Button>& plus : {topBar.addCoinsBtn, topBar.addDiamondsBtn}) {
    // Both plus buttons lead to the shop as an ordinary tap would, with its banner and music
    // changes.
    if (plus) plus->onClick.Subscribe([this] { bottomBar.ActivateScreen(BottomButtonActionType::Shop, false); });
  }
  for (const platform::Ref<platform::Button>& close : NoEnoughPopUpCloseBtn) {
    if (close) close->onClick.Subscribe([this] { CloseMoneyPopUp(); });
  }
  UpdateCoins();
}

void FrontMenuPanel::OnDisable() {
  // The id saved by OnEnable removes just this panel's listener from the shared player data.
  if (playerDataScriptable) playerDataScriptable->OnCoinsAddition.Unsubscribe(coinsSubscription_);
  coinsSubscription_ = 0;
  for (const platform::Ref<platform::Button>& close : NoEnoughPopUpCloseBtn) {
    if (close) close->onClick.Clear();
  }
}

void FrontMenuPanel::UpdateCoins() {
  if (!playerDataScriptable) return;
  topBar.UpdateUiText(playerDataScriptable->totalCoins(), playerDataScriptable->totalDiamonds());
}

void FrontMenuPanel::CloseMoneyPopUp() {
  // If the shop is already showing, this returns early and the popups are still closed below.
  bottomBar.ActivateScreen(BottomButtonActionType::Shop, false);
  PopupManager* popups = popupManager.get();
  if (!popups) return;
  popups->ClosePopup(PopupType::NotEnoughGems);
  popups->ClosePopup(PopupType::NotEnoughGold);
}
