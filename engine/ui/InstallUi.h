// Puts the UI systems into a world: the canvas system (layout, raycasts, draw list), the event
// system over it and the (empty) sprite library that images draw from. Install input first; a world without a Screen
// gets the default one.
#pragma once

#include "platform/runtime/World.h"
#include "platform/ui/CanvasSystem.h"
#include "platform/ui/EventSystem.h"

namespace engine {

struct UiSystems {
  platform::CanvasSystem& canvases;
  platform::EventSystem& events;
};

UiSystems InstallUi(platform::World& world);

}  // namespace engine
