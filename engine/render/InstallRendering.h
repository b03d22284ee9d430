// Puts the rendering systems into a world, in the frame order they need: the registry, the mesh
// library and the render settings (services), the effects step, the camera director, then the
// renderer. The OpenGL install adds its own renderer after InstallRenderingCommon.
#pragma once

#include "engine/render/NullRenderer.h"

namespace engine {

// Everything but the renderer. Returns the registry the renderer walks.
RenderRegistry& InstallRenderingCommon(platform::World& world);

// The common systems and the counting null renderer, for headless runs, tests and benchmarks.
NullRenderer& InstallRenderingHeadless(platform::World& world);

}  // namespace engine
