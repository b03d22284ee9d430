// The currency fly-in as the rest of the game calls it: coin or gem icons burst out of a start
// rectangle (the caller's, or StartPos) and fly into the coin counter, the gem counter or the
// matchmaking card's coin slot. The effect is cosmetic; callers change the balance themselves.
#pragma once

#include <string_view>

#include "platform/core/Ref.h"
#include "platform/object/Component.h"
#include "platform/ui/Sprite.h"

namespace platform {
class RectTransform;
}

class CurrencyIconBurstHandler;

class CurrencyAnimationManager final : public platform::Component {
 public:
  // Flags of the run (core/GameRunState.h) the facade raises with every burst; nothing else
  // reads them.
  static bool& IsCashAdding();
  static bool& DoCashAddIcons();

  platform::Ref<CurrencyIconBurstHandler> currencyIconBurstHandler;
  platform::Ref<platform::RectTransform> StartPos;
  platform::Ref<platform::RectTransform> EndPosCoin;
  platform::Ref<platform::RectTransform> EndPosDiamond;
  platform::Ref<platform::RectTransform> EndPosCoinMatchMaking;
  platform::Sprite CoinIconToUse;
  platform::Sprite DiamondIconToUse;
  int IconCountToShow_OnAdd = -1;
  int IconCountToShow_OnSub = -1;  // for a spending direction no screen uses yet

  // `value` is the caller's amount; the icons do not depend on it. A null `pos` starts at StartPos.
  void ShowCoinBurstEffect(int value, platform::RectTransform* pos = nullptr);
  void ShowDiamondBurstEffect(int value, platform::RectTransform* pos = nullptr);
  // `player` tags the caller's card ("player1", "Player2") and is not used.
  void ShowCoinBurstEffectMatchMake(int value, platform::RectTransform* pos, bool canAdd, std::string_view player);

 private:
  void Burst(platform::RectTransform* pos, const platform::Ref<platform::RectTransform>& end,
             const platform::Sprite& icon);
};
