/*
 * Fills an arena card with its numbers and sets its lock, which always changes the overlay and the
 * button's interactability together.
 */
#include "menu/RoundModeButton.h"

#include "menu/SceneRefs.h"

namespace {

void SetNumber(const platform::Ref<platform::Text>& text, int value) { menu::SetLabel(text, std::to_string(value)); }

}  // namespace

void RoundModeButton::ConfigureModeBtn(int reward, int fee, int totWin, int totLoss, const std::string& title,
                                       bool isUnlocked) {
  menu::SetLabel(modeTitle, title);
  SetNumber(prizeAmount, reward);
  SetNumber(entryFeeAmount, fee);
  SetNumber(winAmount, totWin);
  SetNumber(loseAmount, totLoss);
  // The plain numbers are kept beside the labels, so no one has to parse the text back.
  betAmount = fee;
  priceAmount = reward;
  if (isUnlocked) {
    Unlock();
    return;
  }
  // A card built open by mistake still shows, and keeps, its lock.
  isLocked = true;
  menu::SetShown(lockedOverlay, true);
  if (platform::Button* b = button.get()) b->SetInteractable(false);
}

// Touches only the lock, so it can also open a card that was configured earlier.
void RoundModeButton::Unlock() {
  isLocked = false;
  menu::SetShown(lockedOverlay, false);
  if (platform::Button* b = button.get()) b->SetInteractable(true);
}
