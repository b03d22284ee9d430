/*
 * Runs the match as a chain of delayed turns: each SwitchArchersTurn schedules the next GiveTurn,
 * until GameOver sets over_, shows the result and schedules the scene reload. The waits use real
 * time, so slow motion does not stretch them.
 */
#include "content/demo/DuelDriver.h"

#include "content/demo/DuelArcher.h"
#include "platform/runtime/World.h"
#include "platform/ui/Text.h"

namespace content {

void DuelDriver::Awake() { ClashMatch::Install(world(), this); }

void DuelDriver::OnDestroy() {
  // Clears the slot only while it still holds this driver, so a successor stays installed.
  if (ClashMatch::Of(world()) == this) ClashMatch::Install(world(), nullptr);
}

void DuelDriver::Start() { StartCoroutine(GiveTurn(kFirstTurnSeconds)); }

void DuelDriver::SwitchArchersTurn() {
  if (!over_) StartCoroutine(GiveTurn(kTurnGapSeconds));
}

platform::Routine DuelDriver::GiveTurn(float realSeconds) {
  co_await platform::WaitForSecondsRealtime{realSeconds};
  // Checked again because the match may have ended during the wait.
  if (over_) co_return;
  current_ = 1 - current_;
  if (DuelArcher* archer = archers[static_cast<std::size_t>(current_)].get()) archer->TryToShoot();
}

void DuelDriver::GameOver(bool winStatus) {
  if (over_) return;
  over_ = true;
  if (platform::Text* label = resultLabel.get()) label->SetText(winStatus ? "VICTORY!" : "DEFEAT");
  if (platform::GameObject* banner = resultBanner.get()) banner->SetActive(true);
  StartCoroutine(Rematch());
}

platform::Routine DuelDriver::Rematch() {
  co_await platform::WaitForSecondsRealtime{kRematchSeconds};
  if (sceneIndex >= 0) world().LoadScene(sceneIndex);
}

}  // namespace content
