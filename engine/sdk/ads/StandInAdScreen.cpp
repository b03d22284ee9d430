#include "engine/sdk/ads/StandInAdScreen.h"

#include <cmath>
#include <string>

#include "engine/sdk/ads/AdUiParts.h"
#include "platform/runtime/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace engine {

using platform::Color;

namespace {

constexpr float kArtHeight = 760;  // canvas units of the 1080x1920 reference layout

}  // namespace

StandInAdScreen& StandInAdScreen::Open(platform::World& world, Setup setup) {
  platform::RectTransform& canvas = adui::OverlayCanvas(world, "Stand-In Ad", kSortingOrder);
  StandInAdScreen& screen = canvas.gameObject().AddComponent<StandInAdScreen>();
  screen.setup_ = std::move(setup);
  screen.Build();
  screen.Refresh();
  return screen;
}

void StandInAdScreen::Build() {
  platform::World& w = world();
  platform::RectTransform& canvas = *GetComponent<platform::RectTransform>();
  const AdCreative& creative = setup_.creative;

  // The backdrop catches every pointer, so the game underneath gets none while the ad is up.
  platform::Image& backdrop = adui::Panel(w, canvas, "Backdrop", {0, 0}, {1, 1}, Color::Hex(0x0b0d12, 0.94f));
  backdrop.SetRaycastTarget(true);

  platform::RectTransform& card =
      adui::Panel(w, canvas, "Card", {0.06f, 0.12f}, {0.94f, 0.88f}, creative.background, 40).rectTransform();
  platform::RectTransform& art =
      adui::Panel(w, card, "Art", {0.05f, 0.44f}, {0.95f, 0.95f}, Color::Clear()).rectTransform();
  adui::Art(w, art, creative, kArtHeight);
  adui::Badge(w, card, 64);
  adui::Label(w, card, creative.title, {0.06f, 0.32f}, {0.94f, 0.42f}, 84, Color::Hex(0x1c1f26));
  adui::Label(w, card, creative.tagline, {0.08f, 0.24f}, {0.92f, 0.31f}, 44, Color::Hex(0x4a4f5c));
  platform::RectTransform& action =
      adui::Panel(w, card, "Action", {0.2f, 0.1f}, {0.8f, 0.19f}, creative.accent, 44).rectTransform();
  adui::Label(w, action, creative.action, {0, 0}, {1, 1}, 52, Color::White());
  status_ = adui::Label(w, card, "", {0.06f, 0.02f}, {0.94f, 0.08f}, 38, Color::Hex(0x4a4f5c));

  platform::Image& closeImage =
      adui::Panel(w, canvas, "Close", {0.72f, 0.895f}, {0.94f, 0.945f}, Color::Hex(0xffffff, 0.92f), 36);
  closeImage.SetRaycastTarget(true);
  platform::Button& close = closeImage.gameObject().AddComponent<platform::Button>();
  close.onClick.Subscribe([this] { PressClose(); });
  close_ = close;
  closeLabel_ = adui::Label(w, closeImage.rectTransform(), "", {0, 0}, {1, 1}, 40, Color::Hex(0x1c1f26));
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

void StandInAdScreen::Refresh() {
  const int left = static_cast<int>(std::ceil(setup_.countdownSeconds - elapsed_));
  const int closeIn = static_cast<int>(std::ceil(setup_.closeButtonSeconds - elapsed_));
  std::string status;
  std::string closeText = "Close  X";
  switch (setup_.kind) {
    case Kind::Rewarded:
      status = rewardEarned_ ? "Reward earned!" : "Reward in " + std::to_string(left) + " s";
      if (!rewardEarned_) closeText = "Skip";
      break;
    case Kind::Interstitial:
      if (!closeButtonShown()) status = "You can close this ad in " + std::to_string(closeIn) + " s";
      break;
    case Kind::AppOpen: closeText = "Continue  >"; break;
  }
  if (platform::Text* text = status_.get()) text->SetText(status);
  if (platform::Text* text = closeLabel_.get()) text->SetText(closeText);
  if (platform::Button* close = close_.get()) close->gameObject().SetActive(closeButtonShown());
}

void StandInAdScreen::PressClose() {
  if (closed_ || !closeButtonShown()) return;
  closed_ = true;
  if (setup_.onClosed) setup_.onClosed();
  world().Destroy(gameObject());
}

}  // namespace engine
