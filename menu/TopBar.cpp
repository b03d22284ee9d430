/*
 * Writes both balances as text, skipping a counter whose reference is empty.
 */
#include "menu/TopBar.h"

#include <string>

void TopBar::UpdateUiText(int coins, int diamonds) {
  if (platform::Text* text = totalCoins.get()) text->SetText(std::to_string(coins));
  if (platform::Text* text = totalDiamond.get()) text->SetText(std::to_string(diamonds));
}
