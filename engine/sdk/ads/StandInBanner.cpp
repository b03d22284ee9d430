/*
 * Builds a made-up ad from UI parts on an overlay canvas and moves it by rewriting the anchors,
 * pivot and offset of one rectangle. Create adds the component to the canvas, and Build must run
 * before anything else because the placing and showing methods work on the rectangle it stores.
 * Whether the banner spans the screen is kept in no field: it is read back from the anchors.
 */
#include "engine/sdk/ads/StandInBanner.h"

#include "engine/sdk/ads/AdUiParts.h"
#include "platform/runtime/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace engine {

using platform::Color;
using platform::Vec2;

StandInBanner& StandInBanner::Create(platform::World& world, const AdCreative& creative, Vec2 sizeDp) {
  platform::RectTransform& canvas = adui::OverlayCanvas(world, "Stand-In Banner", kSortingOrder);
  StandInBanner& banner = canvas.gameObject().AddComponent<StandInBanner>();
  banner.Build(creative, sizeDp);
  banner.SetVisible(false);
  return banner;
}

void StandInBanner::Build(const AdCreative& creative, Vec2 sizeDp) {
  platform::World& w = world();
  platform::RectTransform& rect = platform::CreateUiObject(w, "Banner", GetComponent<platform::RectTransform>());
  const bool fullWidth = sizeDp.x < 0;
  // A 320 x 50 dp strip becomes 840 x 131.25 units. A width of -1 would come out as -2.625, so the
  // full-width case puts 0 in its place.
  const Vec2 size = sizeDp * kUnitsPerDp;
  rect.SetSizeDelta({fullWidth ? 0 : size.x, size.y});
  // The differing x anchors are also what PlaceAt and PlaceAtPoint test to recognise a full-width
  // banner, so both keep them apart.
  if (fullWidth) rect.SetAnchors({0, 0.5f}, {1, 0.5f});
  platform::Image& background = rect.gameObject().AddComponent<platform::Image>();
  background.SetColor(creative.background);
  banner_ = rect;

  const bool tall = sizeDp.y > 120;  // an MREC has room for art
  if (tall) {
    platform::RectTransform& art =
        adui::Panel(w, rect, "Art", {0.04f, 0.36f}, {0.96f, 0.96f}, Color::Clear()).rectTransform();
    // 0.6 is the share of the height that the art panel covers, from 0.36 to 0.96.
    adui::Art(w, art, creative, size.y * 0.6f);
    adui::Label(w, rect, creative.title, {0.05f, 0.16f}, {0.95f, 0.34f}, 56, Color::Hex(0x1c1f26));
    adui::Label(w, rect, creative.tagline, {0.05f, 0.03f}, {0.95f, 0.15f}, 34, Color::Hex(0x4a4f5c));
  } else {
    adui::Panel(w, rect, "Accent", {0, 0}, {0.018f, 1}, creative.accent);
    adui::Label(w, rect, creative.title, {0.16f, 0.5f}, {0.72f, 0.95f}, 48, Color::Hex(0x1c1f26),
                platform::TextAnchor::MiddleLeft);
    adui::Label(w, rect, creative.tagline, {0.16f, 0.06f}, {0.72f, 0.5f}, 30, Color::Hex(0x4a4f5c),
                platform::TextAnchor::MiddleLeft);
    platform::RectTransform& action =
        adui::Panel(w, rect, "Action", {0.74f, 0.2f}, {0.97f, 0.8f}, creative.accent, 20).rectTransform();
    adui::Label(w, action, creative.action, {0, 0}, {1, 1}, 32, Color::White());
  }
  adui::Badge(w, rect, tall ? 56 : size.y * 0.36f);
}

platform::RectTransform& StandInBanner::banner() const { return *banner_; }

void StandInBanner::PlaceAt(Vec2 anchor) {
  platform::RectTransform& rect = banner();
  const bool fullWidth = rect.anchorMin().x != rect.anchorMax().x;
  if (fullWidth) {
    rect.SetAnchors({0, anchor.y}, {1, anchor.y});
  } else {
    rect.SetAnchors(anchor, anchor);
  }
  // With the pivot equal to the anchor, {0.5, 0} sets the banner's bottom centre on the screen's
  // bottom centre.
  rect.SetPivot(anchor);
  rect.SetAnchoredPosition({0, 0});
}

void StandInBanner::PlaceAtPoint(Vec2 pointDp) {
  platform::RectTransform& rect = banner();
  const bool fullWidth = rect.anchorMin().x != rect.anchorMax().x;
  rect.SetAnchors({0, 1}, {fullWidth ? 1.0f : 0.0f, 1});
  rect.SetPivot({0, 1});
  // Dp count downwards and the canvas upwards, hence the minus: (10, 20) dp gives (26.25, -52.5).
  rect.SetAnchoredPosition({pointDp.x * kUnitsPerDp, -pointDp.y * kUnitsPerDp});
}

void StandInBanner::SetVisible(bool visible) { banner().gameObject().SetActive(visible); }

bool StandInBanner::visible() const { return banner_ && banner().gameObject().activeSelf(); }

// After PlaceAtPoint this is {0, 1}, whatever the point was.
Vec2 StandInBanner::placedAnchor() const { return banner().pivot(); }

void StandInBanner::Remove() { world().Destroy(gameObject()); }

}  // namespace engine
