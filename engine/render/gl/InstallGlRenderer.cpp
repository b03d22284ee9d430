/*
 * Makes the context current before building the renderer, because GL calls need one. The world
 * must already hold the registry and the settings.
 */
#include "engine/render/gl/InstallGlRenderer.h"

#include <memory>

#include "engine/render/gl/GlPortraitStudio.h"

namespace engine {

GlRenderer& InstallGlRenderer(platform::World& world, GlContext& context) {
  context.MakeCurrent();
  auto renderer =
      std::make_unique<GlRenderer>(world, world.Get<RenderRegistry>(), world.Get<platform::RenderSettings>());
  world.Provide(std::unique_ptr<platform::PortraitStudio>(std::make_unique<GlPortraitStudio>(world)));
  return world.Provide(std::move(renderer));
}

}  // namespace engine
