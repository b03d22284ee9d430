/*
 * Builds the advertisement UI in code from a few nested helpers. OverlayCanvas makes the root that
 * the other parts hang under, Panel and Label place children by fractions of their parent, and
 * Badge and Art compose such children into the marker and the picture. No state is kept here: each
 * call adds new objects, so calling one twice on the same parent gives two sets.
 */
#include "engine/sdk/ads/AdUiParts.h"

#include "platform/runtime/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace engine::adui {

using platform::Color;
using platform::Vec2;

platform::RectTransform& OverlayCanvas(platform::World& world, const std::string& name, int sortingOrder) {
  platform::GameObject& root = world.CreateGameObject(name);
  world.DontDestroyOnLoad(root);
  root.AddComponent<platform::CanvasScaler>();
  root.AddComponent<platform::Canvas>().SetSortingOrder(sortingOrder);
  // Dereferenced unchecked, so the object must have its RectTransform by this point.
  return *root.GetComponent<platform::RectTransform>();
}

platform::Image& Panel(platform::World& world, platform::RectTransform& parent, const std::string& name, Vec2 min,
                       Vec2 max, const Color& color, float cornerRadius, float margin) {
  platform::RectTransform& rect = platform::CreateUiObject(world, name, &parent);
  rect.SetAnchors(min, max);
  rect.Stretch({margin, margin}, {-margin, -margin});
  // Set again after Stretch, so the rectangle ends on [min, max] whatever Stretch did to the
  // anchors.
  rect.SetAnchors(min, max);
  platform::Image& image = rect.gameObject().AddComponent<platform::Image>();
  image.SetColor(color);
  image.cornerRadius = cornerRadius;
  // Off by default, so decoration takes no pointer; a caller whose panel must catch one turns it
  // on again.
  image.SetRaycastTarget(false);
  return image;
}

platform::Text& Label(platform::World& world, platform::RectTransform& parent, const std::string& text, Vec2 min,
                      Vec2 max, int fontSize, const Color& color, platform::TextAnchor alignment) {
  platform::RectTransform& rect = platform::CreateUiObject(world, "Label", &parent);
  rect.Stretch();
  rect.SetAnchors(min, max);
  platform::Text& label = rect.gameObject().AddComponent<platform::Text>();
  label.SetText(text);
  label.fontSize = fontSize;
  // With bestFit the cap lets a long text shrink to its box but not grow past the asked size.
  label.maxSize = fontSize;
  label.bestFit = true;
  label.alignment = alignment;
  label.SetColor(color);
  label.SetRaycastTarget(false);
  return label;
}

void Badge(platform::World& world, platform::RectTransform& parent, float size) {
  platform::RectTransform& rect = platform::CreateUiObject(world, "Ad Badge", &parent);
  rect.SetAnchors({0, 1}, {0, 1});
  // Pivot and anchors share the top-left corner, so the position is an offset from it. Size 64
  // gives a 96 x 64 badge, 19.2 right and 19.2 down, with font size 38 (38.4 cut).
  rect.SetPivot({0, 1});
  rect.SetAnchoredPosition({size * 0.3f, -size * 0.3f});
  rect.SetSizeDelta({size * 1.5f, size});
  platform::Image& badge = rect.gameObject().AddComponent<platform::Image>();
  badge.SetColor(Color::Hex(0xf7c948));
  badge.cornerRadius = size * 0.25f;
  badge.SetRaycastTarget(false);
  Label(world, rect, "Ad", {0, 0}, {1, 1}, static_cast<int>(size * 0.6f), Color::Hex(0x1f1f1f));
}

namespace {

// A circle of `diameter` units centred at `centre` (fractions of the parent).
void Circle(platform::World& world, platform::RectTransform& parent, Vec2 centre, float diameter, const Color& color) {
  platform::RectTransform& rect = platform::CreateUiObject(world, "Circle", &parent);
  rect.SetAnchors(centre, centre);
  // With both anchors on one point the size delta is the full size, and a corner radius of half of
  // it turns the square into a circle.
  rect.SetSizeDelta({diameter, diameter});
  platform::Image& image = rect.gameObject().AddComponent<platform::Image>();
  image.SetColor(color);
  image.cornerRadius = diameter * 0.5f;
  image.SetRaycastTarget(false);
}

}  // namespace

void Art(platform::World& world, platform::RectTransform& parent, const AdCreative& creative, float height) {
  // The mask is added just once per parent. It is needed because the hills reach past the edges:
  // at height 760 the front one is 760 wide with its centre below the bottom.
  if (!parent.GetComponent<platform::RectMask2D>()) parent.gameObject().AddComponent<platform::RectMask2D>();
  Panel(world, parent, "Sky", {0, 0}, {1, 1}, platform::Lerp(creative.background, Color::White(), 0.4f), 28);
  Circle(world, parent, {0.72f, 0.68f}, height * 0.34f, creative.shape);
  Circle(world, parent, {0.22f, 0.02f}, height * 0.9f, platform::Lerp(creative.ground, Color::White(), 0.25f));
  // Created after the paler hill, so it is drawn over it.
  Circle(world, parent, {0.78f, -0.1f}, height * 1.0f, creative.ground);
  Circle(world, parent, {0.18f, 0.78f}, height * 0.07f, creative.accent.WithAlpha(0.8f));
  Circle(world, parent, {0.3f, 0.86f}, height * 0.05f, creative.accent.WithAlpha(0.6f));
}

}  // namespace engine::adui
