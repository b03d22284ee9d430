/*
 * Builds the full-screen ad's objects once and afterwards only switches them on and off. Create
 * makes the canvas, has Build fill it and hides it; Show then binds an ad screen and activates one
 * card, and Hide undoes both. The current screen is held in screen_, which decides where a press
 * of the close button goes and whether the layout counts as showing.
 */
#include "engine/sdk/ads/StandInAdLayout.h"

#include "engine/sdk/ads/AdUiParts.h"
#include "engine/sdk/ads/StandInAdScreen.h"
#include "platform/runtime/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace engine {

using platform::Color;

namespace {

// Near the real height of the art panel: 1920 x 0.76 x 0.51 is about 744.
constexpr float kArtHeight = 760;  // canvas units of the 1080x1920 reference layout

}  // namespace

StandInAdLayout& StandInAdLayout::Create(platform::World& world) {
  platform::RectTransform& canvas = adui::OverlayCanvas(world, "Stand-In Ad", kSortingOrder);
  StandInAdLayout& layout = canvas.gameObject().AddComponent<StandInAdLayout>();
  layout.Build();
  canvas.gameObject().SetActive(false);
  return layout;
}

void StandInAdLayout::Build() {
  platform::World& w = world();
  platform::RectTransform& canvas = *GetComponent<platform::RectTransform>();

  // The backdrop catches every pointer, so the game underneath gets none while the ad is up.
  platform::Image& backdrop = adui::Panel(w, canvas, "Backdrop", {0, 0}, {1, 1}, Color::Hex(0x0b0d12, 0.94f));
  backdrop.SetRaycastTarget(true);

  platform::Image& closeImage =
      adui::Panel(w, canvas, "Close", {0.72f, 0.895f}, {0.94f, 0.945f}, Color::Hex(0xffffff, 0.92f), 36);
  closeImage.SetRaycastTarget(true);
  platform::Button& close = closeImage.gameObject().AddComponent<platform::Button>();
  close.onClick.Subscribe([this] {
    // The screen is looked up at the press, so one subscription serves every ad, and a press with
    // no screen bound does nothing.
    if (StandInAdScreen* screen = screen_.get()) screen->PressClose();
  });
  close_ = close;
  closeLabel_ = adui::Label(w, closeImage.rectTransform(), "", {0, 0}, {1, 1}, 40, Color::Hex(0x1c1f26));
  // CardFor returns references into this vector, and room for the whole catalogue keeps them from
  // moving as cards are added.
  cards_.reserve(CreativeCount());
  for (unsigned i = 0; i < CreativeCount(); ++i) CardFor(CreativeAt(i));
}

StandInAdLayout::Card& StandInAdLayout::CardFor(const AdCreative& creative) {
  for (Card& card : cards_) {
    // Matched by address, not content, so the creative must outlive the layout, and an equal copy
    // elsewhere would get a card of its own.
    if (card.creative == &creative) return card;
  }
  platform::World& w = world();
  platform::RectTransform& canvas = *GetComponent<platform::RectTransform>();
  platform::RectTransform& card =
      adui::Panel(w, canvas, "Card", {0.06f, 0.12f}, {0.94f, 0.88f}, creative.background, 40).rectTransform();
  // Under the close button, as it was built before the cards.
  card.transform().SetSiblingIndex(1);
  platform::RectTransform& art =
      adui::Panel(w, card, "Art", {0.05f, 0.44f}, {0.95f, 0.95f}, Color::Clear()).rectTransform();
  adui::Art(w, art, creative, kArtHeight);
  adui::Badge(w, card, 64);
  adui::Label(w, card, creative.title, {0.06f, 0.32f}, {0.94f, 0.42f}, 84, Color::Hex(0x1c1f26));
  adui::Label(w, card, creative.tagline, {0.08f, 0.24f}, {0.92f, 0.31f}, 44, Color::Hex(0x4a4f5c));
  platform::RectTransform& action =
      adui::Panel(w, card, "Action", {0.2f, 0.1f}, {0.8f, 0.19f}, creative.accent, 44).rectTransform();
  adui::Label(w, action, creative.action, {0, 0}, {1, 1}, 52, Color::White());
  platform::Text& status = adui::Label(w, card, "", {0.06f, 0.02f}, {0.94f, 0.08f}, 38, Color::Hex(0x4a4f5c));
  return cards_.emplace_back(Card{&creative, card.gameObject(), status});
}

void StandInAdLayout::Show(const AdCreative& creative, StandInAdScreen& screen) {
  screen_ = screen;
  const Card& card = CardFor(creative);
  // Visits all cards, so the one left from the last ad is switched off as this one goes on.
  for (std::size_t i = 0; i < cards_.size(); ++i) {
    const bool shown = &cards_[i] == &card;
    if (shown) shown_ = i;
    if (platform::GameObject* root = cards_[i].root.get()) root->SetActive(shown);
  }
  gameObject().SetActive(true);
}

void StandInAdLayout::Hide() {
  // Unbound first, so showing() turns false and no later press reaches the ended ad.
  screen_.reset();
  gameObject().SetActive(false);
}

platform::Text* StandInAdLayout::status() const {
  // The bound also covers an empty list, where shown_ is 0 and there is no card.
  return shown_ < cards_.size() ? cards_[shown_].status.get() : nullptr;
}

platform::Text* StandInAdLayout::closeLabel() const { return closeLabel_.get(); }

platform::GameObject* StandInAdLayout::closeButton() const {
  platform::Button* close = close_.get();
  return close ? &close->gameObject() : nullptr;
}

}  // namespace engine
