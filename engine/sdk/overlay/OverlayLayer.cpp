/*
 * Creates the overlay canvas on demand and the widgets that system dialogs and toasts are
 * assembled from. Work goes from the outside in: a backdrop hangs under the root, a panel under
 * the backdrop, labels and buttons under the panel. The root is the one object remembered between
 * calls; the builders hand back references and keep no track of what they made.
 */
#include "engine/sdk/overlay/OverlayLayer.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"

namespace engine {

namespace {

constexpr platform::Color kBackdrop{0, 0, 0, 0.55f};
constexpr platform::Color kPanel{0.98f, 0.98f, 0.98f, 1};
constexpr platform::Color kInk{0.12f, 0.12f, 0.12f, 1};
constexpr float kMargin = 48;

}  // namespace

platform::RectTransform& OverlayLayer::Root() {
  // A destroyed canvas reads as null here, so callers ask for the root each time instead of
  // holding on to the reference.
  if (platform::RectTransform* root = root_.get()) return *root;
  platform::GameObject& object = world_.CreateGameObject("Overlay Canvas");
  world_.DontDestroyOnLoad(object);
  object.AddComponent<platform::CanvasScaler>().matchWidthOrHeight = 0.5f;
  platform::Canvas& canvas = object.AddComponent<platform::Canvas>();
  canvas.SetSortingOrder(kSortingOrder);
  root_ = canvas.rectTransform();
  return canvas.rectTransform();
}

platform::RectTransform& OverlayLayer::Backdrop(std::string name) {
  platform::RectTransform& rect = platform::CreateUiObject(world_, std::move(name), &Root());
  rect.Stretch();
  // This image stays a raycast target, unlike the label texts, and that is what stops pointers
  // reaching the canvases below.
  rect.gameObject().AddComponent<platform::Image>().SetColor(kBackdrop);
  return rect;
}

platform::RectTransform& OverlayLayer::Panel(platform::RectTransform& parent, platform::Vec2 size) {
  platform::RectTransform& rect = platform::CreateUiObject(world_, "Panel", &parent);
  rect.SetSizeDelta(size);
  platform::Image& image = rect.gameObject().AddComponent<platform::Image>();
  image.SetColor(kPanel);
  image.cornerRadius = 28;
  return rect;
}

platform::Text& OverlayLayer::Label(platform::RectTransform& parent, std::string name, std::string text, int fontSize,
                                    float top, float height, platform::TextAnchor alignment) {
  platform::RectTransform& rect = platform::CreateUiObject(world_, std::move(name), &parent);
  // Anchored along the parent's whole top edge, so the width in the size delta is relative: -2 *
  // 48 makes a label 504 wide in a panel of 600. The height is taken as given.
  rect.SetAnchors({0, 1}, {1, 1});
  rect.SetPivot({0.5f, 1});
  rect.SetAnchoredPosition({0, -top});
  rect.SetSizeDelta({-2 * kMargin, height});
  platform::Text& label = rect.gameObject().AddComponent<platform::Text>();
  label.SetText(std::move(text));
  label.SetColor(kInk);
  label.SetRaycastTarget(false);
  label.fontSize = fontSize;
  // With the maximum equal to the font size, best fit can shrink a long text but not enlarge a
  // short one.
  label.maxSize = fontSize;
  label.bestFit = true;
  label.alignment = alignment;
  return label;
}

platform::Button& OverlayLayer::LabelledButton(platform::RectTransform& parent, std::string name, std::string label,
                                               platform::Vec2 position, platform::Vec2 size,
                                               const platform::Color& fill) {
  platform::RectTransform& rect = platform::CreateUiObject(world_, std::move(name), &parent);
  rect.SetAnchors({0.5f, 0}, {0.5f, 0});
  rect.SetAnchoredPosition(position);
  rect.SetSizeDelta(size);
  platform::Image& image = rect.gameObject().AddComponent<platform::Image>();
  image.SetColor(fill);
  image.cornerRadius = 16;
  platform::Button& button = rect.gameObject().AddComponent<platform::Button>();

  platform::RectTransform& textRect = platform::CreateUiObject(world_, "Label", &rect);
  textRect.Stretch();
  platform::Text& text = textRect.gameObject().AddComponent<platform::Text>();
  text.SetText(std::move(label));
  // Picks a readable text colour from the fill's channel sum, ignoring alpha: 0.98 three times
  // gives 2.94 and dark ink, 0.12 three times gives 0.36 and white. A sum of exactly 1.5 gets
  // white.
  text.SetColor(fill.r + fill.g + fill.b > 1.5f ? kInk : platform::Color::White());
  text.SetRaycastTarget(false);
  text.fontSize = 40;
  text.maxSize = 40;
  text.bestFit = true;
  return button;
}

// Depends on the text object being the button's first child, as LabelledButton leaves it; adding a
// child ahead of it would break this lookup.
platform::Text& ButtonLabel(platform::Button& button) {
  return *button.transform().GetChild(0).gameObject().GetComponent<platform::Text>();
}

}  // namespace engine
