/*
 * Builds screen elements by layering small helpers: one group creates and places rectangles,
 * another adds images, text or buttons to them, and the composite widgets combine both. The
 * helpers return references to what they created, so callers can adjust it afterwards. Decorative
 * parts have raycasts turned off, leaving pointers to the graphics meant to receive them. Animated
 * groups pair a plain object, which clips move, with a rectangle that holds the content.
 */
#include "content/UiKit.h"

#include "content/Palette.h"
#include "content/icons/IconNames.h"
#include "platform/animation/AnimationClip.h"

namespace content::ui {

namespace {

// A text button: a darker copy of its face dropped under it reads as raised.
constexpr float kButtonShadowDrop = 10;
constexpr float kButtonShadowShade = 0.55f;
// A button 100 units high gets corners of radius 30, so the rounding keeps its proportion at any
// size.
constexpr float kButtonRadius = 0.3f;  // of the button's height
constexpr float kCaptionMargin = 8;
constexpr float kCaptionOutline = 3;

}  // namespace

RectTransform& At(platform::World& world, std::string name, RectTransform& parent, Vec2 anchor, Vec2 position,
                  Vec2 size) {
  RectTransform& rect = platform::CreateUiObject(world, std::move(name), &parent);
  // Equal minimum and maximum anchors tie the rectangle to a single point, so the size delta is
  // its actual size and doesn't follow the parent's.
  rect.SetAnchors(anchor, anchor);
  rect.SetAnchoredPosition(position);
  rect.SetSizeDelta(size);
  return rect;
}

RectTransform& Fill(platform::World& world, std::string name, RectTransform& parent, float margin) {
  RectTransform& rect = platform::CreateUiObject(world, std::move(name), &parent);
  // The far corner's offset is negative because it has to move back towards the inside of the
  // parent.
  rect.Stretch({margin, margin}, {-margin, -margin});
  return rect;
}

platform::Image& Panel(RectTransform& rect, Color color, float cornerRadius) {
  platform::Image& image = rect.gameObject().AddComponent<platform::Image>();
  image.SetColor(color);
  image.cornerRadius = cornerRadius;
  return image;
}

platform::Text& Label(RectTransform& rect, std::string text, int fontSize, Color color, float outline) {
  platform::Text& label = rect.gameObject().AddComponent<platform::Text>();
  label.SetText(std::move(text));
  label.fontSize = fontSize;
  // With best fit on, this cap stops short text from growing past the requested size.
  label.maxSize = fontSize;
  label.bestFit = true;
  label.SetColor(color);
  label.outlineWidth = outline;
  label.outlineColor = palette::kTextOutline;
  label.SetRaycastTarget(false);
  return label;
}

platform::Button& MakeButton(RectTransform& rect) { return rect.gameObject().AddComponent<platform::Button>(); }

// The button component sits on an outer rectangle without an image of its own. Its children are
// the shadow and the face, and the caption lies inside the face. Corner radii come from `size.y`,
// so shadow and face keep the same shape.
platform::Button& TextButton(platform::World& world, std::string name, RectTransform& parent, Vec2 anchor,
                             Vec2 position, Vec2 size, Color color, std::string caption, int fontSize) {
  RectTransform& rect = At(world, std::move(name), parent, anchor, position, size);
  RectTransform& shadow = At(world, "Shadow", rect, kCentre, {0, -kButtonShadowDrop}, size);
  const float shade = kButtonShadowShade;
  // Only the colour channels are darkened, so 0.8 becomes 0.44. Alpha is fixed at 1, whatever the
  // alpha of `color`.
  Panel(shadow, Color{color.r * shade, color.g * shade, color.b * shade, 1}, size.y * kButtonRadius)
      .SetRaycastTarget(false);
  RectTransform& face = Fill(world, "Face", rect);
  Panel(face, color, size.y * kButtonRadius);
  Label(Fill(world, "Caption", face, kCaptionMargin), std::move(caption), fontSize, Color::White(), kCaptionOutline);
  platform::Button& button = MakeButton(rect);
  // The outer rectangle has no image, so the button is pointed at the face as the graphic it acts
  // on.
  button.targetGraphic = face.gameObject().GetComponent<platform::Image>();
  return button;
}

platform::Button& IconButton(platform::World& world, std::string name, RectTransform& parent, Vec2 anchor,
                             Vec2 position, Vec2 size, Color color, std::string_view sprite, float iconSize) {
  // Reuses the text button with an empty caption. The icon is then added to the outer rectangle,
  // as a sibling of the face rather than its child.
  platform::Button& button = TextButton(world, std::move(name), parent, anchor, position, size, color, "", 0);
  Icon(world, "Icon", *button.gameObject().GetComponent<RectTransform>(), kCentre, {0, 0}, iconSize, sprite);
  return button;
}

platform::Image& Disc(platform::World& world, std::string name, RectTransform& parent, Vec2 anchor, Vec2 position,
                      float diameter, Color color) {
  // A radius of half the side rounds the square into a circle: 80 across gives 40.
  return Panel(At(world, std::move(name), parent, anchor, position, {diameter, diameter}), color, diameter * 0.5f);
}

platform::Sprite IconSprite(std::string_view sprite) { return platform::Sprite{std::string(sprite), {1, 1}}; }

platform::Image& Icon(platform::World& world, std::string name, RectTransform& parent, Vec2 anchor, Vec2 position,
                      float size, std::string_view sprite) {
  // The white colour leaves the picture's own colours unchanged.
  platform::Image& image = Panel(At(world, std::move(name), parent, anchor, position, {size, size}), Color::White());
  image.SetSprite(IconSprite(sprite));
  image.SetRaycastTarget(false);
  return image;
}

platform::Image& CurrencyIcon(platform::World& world, RectTransform& parent, Vec2 position, float size, bool gems) {
  return Icon(world, gems ? "Gem" : "Coin", parent, kCentre, position, size, gems ? icons::kGem : icons::kCoin);
}

RectTransform& Padlock(platform::World& world, RectTransform& parent, Vec2 anchor, Vec2 position, float size) {
  return Icon(world, "Padlock", parent, anchor, position, size, icons::kLock).rectTransform();
}

RectTransform& Movable(platform::World& world, const std::string& name, RectTransform& frame, Vec2 size) {
  platform::GameObject& mover = world.CreateGameObject(name, &frame.transform());
  RectTransform& content = platform::CreateUiObject(world, name + "Content", nullptr);
  // The content starts without a parent and is attached here without keeping its world placement.
  // Callers reach the object to animate through the returned rectangle's parent.
  content.transform().SetParent(&mover.transform(), false);
  content.SetSizeDelta(size);
  content.transform().SetLocalPosition({0, 0, 0});
  return content;
}

std::shared_ptr<platform::AnimationClip> Slide(std::string name, Vec2 from, Vec2 to, float seconds) {
  // ClampForever holds the last key, so the group stays at `to` once the slide has ended.
  auto clip = std::make_shared<platform::AnimationClip>(std::move(name), platform::WrapMode::ClampForever);
  clip->Position("", 0.0f, {from.x, from.y, 0}).Position("", seconds, {to.x, to.y, 0});
  clip->SetInterpolation(platform::Interpolation::Smooth);
  return clip;
}

platform::Animation& Slides(platform::GameObject& object,
                            std::initializer_list<std::shared_ptr<platform::AnimationClip>> clips) {
  platform::Animation& animation = object.AddComponent<platform::Animation>();
  animation.SetPlayAutomatically(false);
  for (const auto& clip : clips) animation.AddClip(clip);
  return animation;
}

RectTransform& BannerFree(platform::World& world, std::string name, RectTransform& parent, BannerSlot slot) {
  // Each flag rules out the one opposite slot, so TopAndBottom sets both. In a parent 1920 high,
  // Top or Bottom leaves 1760 units and TopAndBottom leaves 1600.
  const bool top = slot != BannerSlot::Bottom;
  const bool bottom = slot != BannerSlot::Top;
  RectTransform& rect = platform::CreateUiObject(world, std::move(name), &parent);
  rect.Stretch({0, bottom ? kBannerStrip : 0}, {0, top ? -kBannerStrip : 0});
  return rect;
}

}  // namespace content::ui
