#include "menu/MMSideButtonsManager.h"

#include "services/CustomAdsScript.h"

void MMSideButtonsManager::Start() {
  if (platform::Button* b = freeCoinsButton.get()) b->onClick.Subscribe([this] { FreeCoins(); });
  if (platform::Button* b = freeDiamondsButton.get()) b->onClick.Subscribe([this] { FreeGems(); });
  if (platform::Button* b = profileButton.get()) {
    b->onClick.Subscribe([this] {
      if (PopupManager* popups = popupManager.get()) popups->OpenPopup(PopupType::Profile);
    });
  }
}

void MMSideButtonsManager::FreeCoins() {
  auto* ads = KestrowMediation::CustomAdsScript::Instance.get();
  if (!ads) return;
  PlayerDataScriptable* player = playerDataScriptable;
  ads->ShowRewardedVideo("MainMenu_OnRewardCoins", [player] {
    if (player) player->AddCoins(kFreeCoins);
  });
}

void MMSideButtonsManager::FreeGems() {
  auto* ads = KestrowMediation::CustomAdsScript::Instance.get();
  if (!ads) return;
  PlayerDataScriptable* player = playerDataScriptable;
  ads->ShowRewardedVideo("MainMenu_OnRewardGems", [player] {
    if (player) player->AddDiamonds(kFreeGems);
  });
}
