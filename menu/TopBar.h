// The header's counters: coins and gems with their "+" buttons that lead to the shop.
#pragma once

#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

struct TopBar {
  platform::Ref<platform::Text> totalCoins;
  platform::Ref<platform::Text> totalDiamond;
  platform::Ref<platform::Button> addCoinsBtn;
  platform::Ref<platform::Button> addDiamondsBtn;

  // Plain decimal integers.
  void UpdateUiText(int coins, int diamonds);
};
