/*
 * Registers the overlay layer first, because the toast and alert services it then registers both
 * hold a reference to it.
 */
#include "engine/sdk/overlay/ProvideOverlays.h"

#include <memory>

namespace engine {

Overlays ProvideOverlays(platform::World& world) {
  OverlayLayer& layer = world.Provide(std::make_unique<OverlayLayer>(world));
  auto toasts = std::make_unique<ToastOverlay>(layer);
  // Taken before the move, while the pointer still has its concrete type.
  ToastOverlay& toastRef = *toasts;
  world.Provide<platform::ToastKit>(std::move(toasts));
  auto alerts = std::make_unique<AlertOverlay>(layer);
  AlertOverlay& alertRef = *alerts;
  world.Provide<platform::AlertKit>(std::move(alerts));
  return {layer, toastRef, alertRef};
}

}  // namespace engine
