/*
 * Shows a modal alert with a single button on the overlay layer; pressing it closes the alert and
 * then runs the caller's action.
 */
#include "engine/sdk/overlay/AlertOverlay.h"

#include <memory>

namespace engine {

namespace {

constexpr platform::Vec2 kPanelSize{900, 520};
constexpr platform::Color kAccent{0.1f, 0.45f, 0.85f, 1};

}  // namespace

void AlertOverlay::ShowAlert(const platform::AlertDialog& dialog, std::function<void()> onPositive) {
  platform::RectTransform& backdrop = layer_.Backdrop("Alert: " + dialog.title);
  platform::RectTransform& panel = layer_.Panel(backdrop, kPanelSize);
  layer_.Label(panel, "Title", dialog.title, 52, 48, 80, platform::TextAnchor::MiddleLeft);
  layer_.Label(panel, "Message", dialog.message, 38, 150, 200, platform::TextAnchor::UpperLeft);
  platform::Button& button = layer_.LabelledButton(panel, "Positive", dialog.positiveButton,
                                                   {kPanelSize.x * 0.5f - 160, 80}, {240, 100}, kAccent);

  platform::World& world = layer_.world();
  const platform::Ref<platform::GameObject> alert(backdrop.gameObject());
  // The handler captures the world and a Ref instead of this object, so it does not depend on the
  // AlertOverlay. The alert goes before the action runs, so an action that opens another alert
  // does not find the old one in its way.
  button.onClick.Subscribe([&world, alert, action = std::move(onPositive)] {
    if (platform::GameObject* open = alert.get()) world.Destroy(*open);
    if (action) action();
  });
  open_ = alert;
}

}  // namespace engine
