// Puts the desktop's system UI into a world: the overlay layer, toasts (ToastKit) and the
// one-button alert (AlertKit). Install the UI systems first.
#pragma once

#include "engine/sdk/overlay/AlertOverlay.h"
#include "engine/sdk/overlay/OverlayLayer.h"
#include "engine/sdk/overlay/ToastOverlay.h"

namespace engine {

struct Overlays {
  OverlayLayer& layer;
  ToastOverlay& toasts;
  AlertOverlay& alerts;
};

Overlays ProvideOverlays(platform::World& world);

}  // namespace engine
