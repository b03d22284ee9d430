/*
 * Turns a request for coins or gems into one icon burst on the handler. Each entry point sets the
 * two run flags, picks an end rectangle and a sprite, and leaves the rest to Burst, which drops
 * the request when a rectangle or the handler is missing.
 */
#include "core/ui/CurrencyAnimationManager.h"

#include "core/GameRunState.h"
#include "core/ui/CurrencyIconBurstHandler.h"
#include "platform/ui/RectTransform.h"

bool& CurrencyAnimationManager::IsCashAdding() { return GameRunState::Current().IsCashAdding; }
bool& CurrencyAnimationManager::DoCashAddIcons() { return GameRunState::Current().DoCashAddIcons; }

void CurrencyAnimationManager::ShowCoinBurstEffect(int value, platform::RectTransform* pos) {
  IsCashAdding() = true;
  DoCashAddIcons() = true;
  Burst(pos, EndPosCoin, CoinIconToUse);
}

void CurrencyAnimationManager::ShowDiamondBurstEffect(int value, platform::RectTransform* pos) {
  IsCashAdding() = true;
  DoCashAddIcons() = true;
  Burst(pos, EndPosDiamond, DiamondIconToUse);
}

void CurrencyAnimationManager::ShowCoinBurstEffectMatchMake(int value, platform::RectTransform* pos, bool canAdd,
                                                            std::string_view player) {
  // Assigned rather than raised: a call with canAdd false also clears flags left by an earlier
  // burst.
  IsCashAdding() = canAdd;
  DoCashAddIcons() = canAdd;
  if (!canAdd) return;
  Burst(pos, EndPosCoinMatchMaking, CoinIconToUse);
}

void CurrencyAnimationManager::Burst(platform::RectTransform* pos, const platform::Ref<platform::RectTransform>& end,
                                     const platform::Sprite& icon) {
  platform::RectTransform* start = pos ? pos : StartPos.get();
  CurrencyIconBurstHandler* handler = currencyIconBurstHandler.get();
  if (!start || !end || !handler) return;
  // The last argument marks an adding burst, so the icons scatter before they fly.
  handler->DoIconBurst(*start, *end, IconCountToShow_OnAdd, icon, true);
}
