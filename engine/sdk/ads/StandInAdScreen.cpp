#include "engine/sdk/ads/StandInAdScreen.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

#include "engine/sdk/ads/StandInAdLayout.h"
#include "platform/runtime/World.h"
#include "platform/ui/Text.h"

namespace engine {

StandInAdScreen& StandInAdScreen::Open(StandInAdLayout& layout, Setup setup) {
  StandInAdScreen& screen = layout.gameObject().AddComponent<StandInAdScreen>();
  screen.setup_ = std::move(setup);
  screen.layout_ = layout;
  layout.Show(*screen.setup_.creative, screen);
  screen.Refresh();
  return screen;
}

bool StandInAdScreen::closeButtonShown() const {
  switch (setup_.kind) {
    case Kind::Interstitial: return elapsed_ >= setup_.closeButtonSeconds;
    case Kind::Rewarded:
    case Kind::AppOpen: return true;
  }
  return true;
}

void StandInAdScreen::Update() {
  if (closed_) return;
  elapsed_ += world().time().unscaledDeltaTime;
  if (setup_.kind == Kind::Rewarded && !rewardEarned_ && elapsed_ >= setup_.countdownSeconds) {
    rewardEarned_ = true;
    if (setup_.onRewardEarned) setup_.onRewardEarned();
  }
  // Texts change when the countdown's second, the close button or the reward does.
  const int shown = static_cast<int>(elapsed_) * 4 + (closeButtonShown() ? 2 : 0) + (rewardEarned_ ? 1 : 0);
  if (shown != shownState_) {
    shownState_ = shown;
    Refresh();
  }
  if (setup_.scriptedCloseAt && elapsed_ >= *setup_.scriptedCloseAt && closeButtonShown()) PressClose();
}

namespace {

// Texts are formatted on the stack and handed over only when they change: a text's new string
// is the one allocation a change costs.
void Show(platform::Text* text, std::string_view shown) {
  if (text && text->text() != shown) text->SetText(std::string(shown));
}

}  // namespace

void StandInAdScreen::Refresh() {
  const int left = static_cast<int>(std::ceil(setup_.countdownSeconds - elapsed_));
  const int closeIn = static_cast<int>(std::ceil(setup_.closeButtonSeconds - elapsed_));
  char status[64] = "";
  std::string_view closeText = "Close  X";
  switch (setup_.kind) {
    case Kind::Rewarded:
      if (rewardEarned_) {
        std::snprintf(status, sizeof status, "Reward earned!");
      } else {
        std::snprintf(status, sizeof status, "Reward in %d s", left);
        closeText = "Skip";
      }
      break;
    case Kind::Interstitial:
      if (!closeButtonShown()) std::snprintf(status, sizeof status, "You can close this ad in %d s", closeIn);
      break;
    case Kind::AppOpen: closeText = "Continue  >"; break;
  }
  StandInAdLayout* layout = layout_.get();
  if (!layout) return;
  Show(layout->status(), status);
  Show(layout->closeLabel(), closeText);
  if (platform::GameObject* close = layout->closeButton()) close->SetActive(closeButtonShown());
}

// The layout is hidden and this screen let go before the game hears of the close, so that the
// next ad it asks for may take the layout at once.
void StandInAdScreen::PressClose() {
  if (closed_ || !closeButtonShown()) return;
  closed_ = true;
  const std::function<void()> onClosed = std::move(setup_.onClosed);
  if (StandInAdLayout* layout = layout_.get()) layout->Hide();
  world().Destroy(*this);
  if (onClosed) onClosed();
}

}  // namespace engine
