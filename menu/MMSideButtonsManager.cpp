/*
 * Pays for watched videos: a click asks the ads service for a rewarded video and hands it a
 * callback, which credits the player and then plays the matching burst. Without an ads instance
 * the click does nothing.
 */
#include "menu/MMSideButtonsManager.h"

#include "platform/ui/RectTransform.h"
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
  auto* ads = KestrowMediation::CustomAdsScript::Instance().get();
  if (!ads) return;
  // The reward arrives after this method has returned, so the callback holds its own copies of the
  // two references and not `this`. The balance grows by 200 even when there is no burst to show.
  PlayerDataScriptable* player = playerDataScriptable;
  platform::Ref<CurrencyAnimationManager> flyIn = currAnimManager;
  ads->ShowRewardedVideo("MainMenu_OnRewardCoins", [player, flyIn] {
    if (player) player->AddCoins(kFreeCoins);
    if (flyIn) flyIn->ShowCoinBurstEffect(kFreeCoins, flyIn->StartPos.get());
  });
}

// Same path as FreeCoins, paying 10 diamonds.
void MMSideButtonsManager::FreeGems() {
  auto* ads = KestrowMediation::CustomAdsScript::Instance().get();
  if (!ads) return;
  PlayerDataScriptable* player = playerDataScriptable;
  platform::Ref<CurrencyAnimationManager> flyIn = currAnimManager;
  ads->ShowRewardedVideo("MainMenu_OnRewardGems", [player, flyIn] {
    if (player) player->AddDiamonds(kFreeGems);
    if (flyIn) flyIn->ShowDiamondBurstEffect(kFreeGems, flyIn->StartPos.get());
  });
}
