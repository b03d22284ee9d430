// The canvas the desktop stand-ins draw their system UI on (toasts, alerts, the consent form),
// above every game canvas and kept across scene loads, with small builders for its modal
// dialogs: a dimming backdrop that swallows pointers, a panel, labels and buttons. Units are
// those of a 1080x1920 reference layout.
#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "platform/math/Math.h"
#include "platform/runtime/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace engine {

class OverlayLayer {
 public:
  static constexpr int kSortingOrder = 30000;

  explicit OverlayLayer(platform::World& world) : world_(world) {}

  // The overlay canvas's root, created on first use (and again if a test destroyed it).
  platform::RectTransform& Root();

  // A full-screen dimmed backdrop on top of everything shown so far; destroying it closes the
  // dialog built on it.
  platform::RectTransform& Backdrop(std::string name);
  // A rounded panel centred on `parent`.
  platform::RectTransform& Panel(platform::RectTransform& parent, platform::Vec2 size);
  // A label whose top edge sits `top` units below the parent's top edge, spanning its width
  // less a margin.
  platform::Text& Label(platform::RectTransform& parent, std::string name, std::string text, int fontSize, float top,
                        float height, platform::TextAnchor alignment);
  // A button with a centred label, its centre at `position` from the parent's bottom centre.
  platform::Button& LabelledButton(platform::RectTransform& parent, std::string name, std::string label,
                                   platform::Vec2 position, platform::Vec2 size, const platform::Color& fill);

  platform::World& world() const { return world_; }

 private:
  platform::World& world_;
  platform::Ref<platform::RectTransform> root_;
};

// The text of a button made by LabelledButton.
platform::Text& ButtonLabel(platform::Button& button);

}  // namespace engine
