#include "content/UiKit.h"

#include "platform/animation/AnimationClip.h"

namespace content::ui {

RectTransform& At(platform::World& world, std::string name, RectTransform& parent, Vec2 anchor, Vec2 position, Vec2 size) {
  RectTransform& rect = platform::CreateUiObject(world, std::move(name), &parent);
  rect.SetAnchors(anchor, anchor);
  rect.SetAnchoredPosition(position);
  rect.SetSizeDelta(size);
  return rect;
}

RectTransform& Fill(platform::World& world, std::string name, RectTransform& parent, float margin) {
  RectTransform& rect = platform::CreateUiObject(world, std::move(name), &parent);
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
  label.maxSize = fontSize;
  label.bestFit = true;
  label.SetColor(color);
  label.outlineWidth = outline;
  label.outlineColor = Color::Hex(0x1A1A2E);
  label.SetRaycastTarget(false);
  return label;
}

platform::Button& MakeButton(RectTransform& rect) { return rect.gameObject().AddComponent<platform::Button>(); }

platform::Button& TextButton(platform::World& world, std::string name, RectTransform& parent, Vec2 anchor, Vec2 position,
                             Vec2 size, Color color, std::string caption, int fontSize) {
  RectTransform& rect = At(world, std::move(name), parent, anchor, position, size);
  RectTransform& shadow = At(world, "Shadow", rect, kCentre, {0, -10}, size);
  Panel(shadow, Color{color.r * 0.55f, color.g * 0.55f, color.b * 0.55f, 1}, size.y * 0.3f).SetRaycastTarget(false);
  RectTransform& face = Fill(world, "Face", rect);
  Panel(face, color, size.y * 0.3f);
  Label(Fill(world, "Caption", face, 8), std::move(caption), fontSize, Color::White(), 3);
  platform::Button& button = MakeButton(rect);
  button.targetGraphic = face.gameObject().GetComponent<platform::Image>();
  return button;
}

platform::Image& Disc(platform::World& world, std::string name, RectTransform& parent, Vec2 anchor, Vec2 position,
                      float diameter, Color color) {
  return Panel(At(world, std::move(name), parent, anchor, position, {diameter, diameter}), color, diameter * 0.5f);
}

RectTransform& Padlock(platform::World& world, RectTransform& parent, Vec2 anchor, Vec2 position, float size) {
  RectTransform& lock = At(world, "Padlock", parent, anchor, position, {size, size});
  const Color steel = Color::Hex(0xCFD8DC);
  Panel(At(world, "Shackle", lock, kCentre, {0, size * 0.2f}, {size * 0.62f, size * 0.7f}), steel, size * 0.31f)
      .SetRaycastTarget(false);
  Panel(At(world, "ShackleHole", lock, kCentre, {0, size * 0.2f}, {size * 0.34f, size * 0.46f}),
        Color::Hex(0x263238), size * 0.17f)
      .SetRaycastTarget(false);
  Panel(At(world, "Body", lock, kCentre, {0, -size * 0.17f}, {size * 0.86f, size * 0.6f}), Color::Hex(0xFFB300),
        size * 0.12f)
      .SetRaycastTarget(false);
  Panel(At(world, "Keyhole", lock, kCentre, {0, -size * 0.17f}, {size * 0.14f, size * 0.26f}),
        Color::Hex(0x5D4037), size * 0.07f)
      .SetRaycastTarget(false);
  return lock;
}

RectTransform& Movable(platform::World& world, const std::string& name, RectTransform& frame, Vec2 size) {
  platform::GameObject& mover = world.CreateGameObject(name, &frame.transform());
  RectTransform& content = platform::CreateUiObject(world, name + "Content", nullptr);
  content.transform().SetParent(&mover.transform(), false);
  content.SetSizeDelta(size);
  content.transform().SetLocalPosition({0, 0, 0});
  return content;
}

std::shared_ptr<platform::AnimationClip> Slide(std::string name, Vec2 from, Vec2 to, float seconds) {
  auto clip = std::make_shared<platform::AnimationClip>(std::move(name), platform::WrapMode::ClampForever);
  clip->Position("", 0.0f, {from.x, from.y, 0}).Position("", seconds, {to.x, to.y, 0});
  clip->SetInterpolation(platform::Interpolation::Smooth);
  return clip;
}

platform::Animation& Slides(platform::GameObject& object, std::initializer_list<std::shared_ptr<platform::AnimationClip>> clips) {
  platform::Animation& animation = object.AddComponent<platform::Animation>();
  animation.SetPlayAutomatically(false);
  for (const auto& clip : clips) animation.AddClip(clip);
  return animation;
}

}  // namespace content::ui
