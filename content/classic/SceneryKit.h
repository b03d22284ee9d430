// Small building blocks of classic-mode scenes: painted materials, primitive shapes, and solid
// scenery that catches shots (a collider with a miss catcher), so that every surface a shot can
// reach has a role.
#pragma once

#include <memory>
#include <string>

#include "content/textures/SurfaceTextures.h"
#include "platform/math/Math.h"
#include "platform/object/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace platform {
class World;
}

namespace content {

std::shared_ptr<platform::Material> Paint(const platform::Color& color, std::string name = "Paint");
std::shared_ptr<platform::Material> Glow(const platform::Color& color, const platform::Color& emission,
                                         std::string name = "Glow");
// Glow, or plain paint where the emission is black: model data gives every look an emission.
std::shared_ptr<platform::Material> PaintOrGlow(const platform::Color& color, const platform::Color& emission,
                                                std::string name);
std::shared_ptr<platform::Material> Glass(const platform::Color& color);
// Paint over a surface's detail, repeated `tiling` times across each face of the shape.
std::shared_ptr<platform::Material> Textured(const platform::Color& color, Surface surface,
                                             const platform::Vec2& tiling = {1, 1}, std::string name = "Textured");
// A see-through sprite drawn without light (clouds, the sun's halo); `color` holds its alpha.
std::shared_ptr<platform::Material> Sprite(const platform::Color& color, Surface surface, std::string name);

struct Placement {
  platform::Vec3 position{0, 0, 0};
  platform::Vec3 scale{1, 1, 1};
  platform::Vec3 euler{0, 0, 0};  // degrees
};

// A drawn primitive without physics.
platform::GameObject& Shape(platform::World& world, platform::Transform& parent, std::string name,
                            platform::PrimitiveType type, const Placement& placement,
                            std::shared_ptr<platform::Material> material);
// A drawn primitive with a collider of its shape (a box round a cylinder, cone, plane or torus).
platform::GameObject& Solid(platform::World& world, platform::Transform& parent, std::string name,
                            platform::PrimitiveType type, const Placement& placement,
                            std::shared_ptr<platform::Material> material);
// A solid that is also a miss catcher.
platform::GameObject& Catcher(platform::World& world, platform::Transform& parent, std::string name,
                              platform::PrimitiveType type, const Placement& placement,
                              std::shared_ptr<platform::Material> material);
// Marks a ground or a flat decal on it as throwing no shadow: there is nothing under it to take
// one, and a ground would cover the whole shadow map. Returns the object.
platform::GameObject& Ground(platform::GameObject& object);
// An invisible catching box.
platform::GameObject& InvisibleCatcher(platform::World& world, platform::Transform& parent, std::string name,
                                       const platform::Vec3& center, const platform::Vec3& size);

}  // namespace content
