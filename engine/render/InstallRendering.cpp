/*
 * Fills a world with the rendering services and systems, keeping the shared part apart from the
 * choice of renderer.
 */
#include "engine/render/InstallRendering.h"

#include <memory>

#include "engine/render/EffectsSimulator.h"
#include "engine/render/MeshLibrary.h"
#include "platform/render/CameraDirector.h"
#include "platform/render/RenderSettings.h"

namespace engine {

RenderRegistry& InstallRenderingCommon(platform::World& world) {
  // Comes first because the effects step and the renderer are built on a reference to this
  // registry.
  RenderRegistry& registry = world.Provide(std::make_unique<RenderRegistry>());
  world.Provide(std::make_unique<MeshLibrary>());
  world.Provide(std::make_unique<platform::RenderSettings>());
  world.Provide(std::make_unique<EffectsSimulator>(world, registry));
  world.Provide(std::make_unique<platform::CameraDirector>(world));
  return registry;
}

NullRenderer& InstallRenderingHeadless(platform::World& world) {
  RenderRegistry& registry = InstallRenderingCommon(world);
  // Added last, after the camera director, as the frame order requires.
  return world.Provide(std::make_unique<NullRenderer>(registry));
}

}  // namespace engine
