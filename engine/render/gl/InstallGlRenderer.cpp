#include "engine/render/gl/InstallGlRenderer.h"

#include <memory>

namespace engine {

GlRenderer& InstallGlRenderer(platform::World& world, GlContext& context) {
  context.MakeCurrent();
  auto renderer =
      std::make_unique<GlRenderer>(world, world.Get<RenderRegistry>(), world.Get<platform::RenderSettings>());
  return world.Provide(std::move(renderer));
}

}  // namespace engine
