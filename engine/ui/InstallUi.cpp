/*
 * Builds the UI systems in order of dependency, reusing the world's Screen if there is one.
 */
#include "engine/ui/InstallUi.h"

#include "platform/device/Screen.h"
#include "platform/input/Input.h"
#include "platform/ui/SpriteLibrary.h"

namespace engine {

UiSystems InstallUi(platform::World& world) {
  platform::Screen* screen = world.TryGet<platform::Screen>();
  if (!screen) screen = &world.Provide(std::make_unique<platform::Screen>());
  // Comes before the event system, whose constructor takes a reference to it for raycasts.
  auto& canvases = world.Provide(std::make_unique<platform::CanvasSystem>(*screen));
  auto& events = world.Provide(std::make_unique<platform::EventSystem>(world.Get<platform::Input>(), canvases));
  world.Provide(std::make_unique<platform::SpriteLibrary>());
  return {canvases, events};
}

}  // namespace engine
