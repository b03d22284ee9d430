// Puts the OpenGL renderer into a world after the common rendering systems
// (InstallRenderingCommon), drawing with `context`, which must be current and outlive the world,
// and its portrait studio (platform::PortraitStudio) beside it.
#pragma once

#include "engine/render/gl/GlContext.h"
#include "engine/render/gl/GlRenderer.h"

namespace engine {

GlRenderer& InstallGlRenderer(platform::World& world, GlContext& context);

}  // namespace engine
