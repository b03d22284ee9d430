/*
 * Takes a light's direction from its transform and keeps it enlisted in the render registry while
 * enabled.
 */
#include "platform/render/Light.h"

#include "engine/render/RenderRegistry.h"

namespace platform {

Vec3 Light::direction() const { return transform().forward(); }

void Light::OnEnable() { engine::Enlist(*this, &engine::RenderRegistry::lights); }

void Light::OnDisable() { engine::Leave(*this, &engine::RenderRegistry::lights); }

}  // namespace platform
