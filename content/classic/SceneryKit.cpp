/*
 * Builds scenery in layers. Paint is the base of the lit materials, while Sprite makes an unlit
 * one directly. For objects, Shape creates what is drawn, Solid adds a collider to it, and Catcher
 * adds the MissObject on top; a change in a lower layer therefore reaches those above.
 * InvisibleCatcher stands apart, with a collider and MissObject but nothing to draw.
 */
#include "content/classic/SceneryKit.h"

#include "classic/MissObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/World.h"

namespace content {

// Each call makes a new material, so recolouring one leaves the others alone. To share a look,
// pass the same pointer to several shapes.
std::shared_ptr<platform::Material> Paint(const platform::Color& color, std::string name) {
  auto material = std::make_shared<platform::Material>(std::move(name));
  material->SetColor(color);
  return material;
}

std::shared_ptr<platform::Material> Glow(const platform::Color& color, const platform::Color& emission,
                                         std::string name) {
  auto material = Paint(color, std::move(name));
  material->EnableKeyword(platform::Material::kEmissionKeyword);
  material->SetColor(platform::Material::kEmissionColor, emission);
  return material;
}

std::shared_ptr<platform::Material> PaintOrGlow(const platform::Color& color, const platform::Color& emission,
                                                std::string name) {
  // Any positive sum counts as glowing: {0, 0, 0.1} glows and {0, 0, 0} is plain paint. Alpha is
  // not considered.
  if (emission.r + emission.g + emission.b > 0) return Glow(color, emission, std::move(name));
  return Paint(color, std::move(name));
}

std::shared_ptr<platform::Material> Glass(const platform::Color& color) {
  auto material = Paint(color, "Glass");
  material->SetTransparent(true);
  return material;
}

std::shared_ptr<platform::Material> Textured(const platform::Color& color, Surface surface,
                                             const platform::Vec2& tiling, std::string name) {
  auto material = Paint(color, std::move(name));
  material->SetMainTexture(SurfaceTexture(surface));
  material->SetMainTextureScale(tiling);
  return material;
}

std::shared_ptr<platform::Material> Sprite(const platform::Color& color, Surface surface, std::string name) {
  // Shading is chosen in the constructor, which is why this does not start from Paint.
  auto material = std::make_shared<platform::Material>(std::move(name), platform::MaterialShading::Unlit);
  material->SetColor(color);
  material->SetMainTexture(SurfaceTexture(surface));
  material->SetTransparent(true);
  return material;
}

// Position, scale and angles are all relative to `parent`. The material is set as shared, so
// changing it later affects the other shapes that use it.
platform::GameObject& Shape(platform::World& world, platform::Transform& parent, std::string name,
                            platform::PrimitiveType type, const Placement& placement,
                            std::shared_ptr<platform::Material> material) {
  platform::GameObject& object = world.CreateGameObject(std::move(name), &parent);
  object.transform().SetLocalPosition(placement.position);
  object.transform().SetLocalScale(placement.scale);
  object.transform().SetLocalEulerAngles(placement.euler);
  auto& renderer = object.AddComponent<platform::MeshRenderer>();
  renderer.SetPrimitive(type);
  renderer.SetSharedMaterial(std::move(material));
  return object;
}

namespace {

// Box colliders around the unit primitives that have no collider of their own shape: a cylinder or
// cone is two units tall, a plane ten units square, a torus a flat ring.
namespace collider {
// These are full side lengths before scaling. A cylinder placed with scale {0.5, 1.5, 0.5} ends up
// in a box 0.5 by 3 by 0.5.
constexpr platform::Vec3 kCylinder{1, 2, 1};
constexpr platform::Vec3 kPlane{10, 0.02f, 10};
constexpr platform::Vec3 kTorus{1.3f, 0.3f, 1.3f};
}  // namespace collider

// A new primitive type needs a case here: without one, Solid would return an object that has no
// collider.
void AddColliderOf(platform::GameObject& object, platform::PrimitiveType type) {
  switch (type) {
    case platform::PrimitiveType::Sphere: object.AddComponent<platform::SphereCollider>(); return;
    case platform::PrimitiveType::Capsule: object.AddComponent<platform::CapsuleCollider>(); return;
    case platform::PrimitiveType::Cylinder:
    case platform::PrimitiveType::Cone:
      // A cone shares the cylinder's box, so it also stops shots in the space beside its tip.
      object.AddComponent<platform::BoxCollider>().SetSize(collider::kCylinder);
      return;
    case platform::PrimitiveType::Plane: object.AddComponent<platform::BoxCollider>().SetSize(collider::kPlane); return;
    case platform::PrimitiveType::Torus: object.AddComponent<platform::BoxCollider>().SetSize(collider::kTorus); return;
    case platform::PrimitiveType::Box:
    // The collider keeps its default size for these two.
    case platform::PrimitiveType::Quad: object.AddComponent<platform::BoxCollider>(); return;
  }
}

}  // namespace

platform::GameObject& Solid(platform::World& world, platform::Transform& parent, std::string name,
                            platform::PrimitiveType type, const Placement& placement,
                            std::shared_ptr<platform::Material> material) {
  platform::GameObject& object = Shape(world, parent, std::move(name), type, placement, std::move(material));
  AddColliderOf(object, type);
  return object;
}

platform::GameObject& Catcher(platform::World& world, platform::Transform& parent, std::string name,
                              platform::PrimitiveType type, const Placement& placement,
                              std::shared_ptr<platform::Material> material) {
  platform::GameObject& object = Solid(world, parent, std::move(name), type, placement, std::move(material));
  object.AddComponent<MissObject>();
  return object;
}

platform::GameObject& Ground(platform::GameObject& object) {
  // An object without a renderer is returned unchanged. Returning the object lets the call wrap
  // Shape or Catcher directly.
  if (auto* renderer = object.GetComponent<platform::MeshRenderer>()) renderer->castShadows = false;
  return object;
}

platform::GameObject& InvisibleCatcher(platform::World& world, platform::Transform& parent, std::string name,
                                       const platform::Vec3& center, const platform::Vec3& size) {
  platform::GameObject& object = world.CreateGameObject(std::move(name), &parent);
  object.transform().SetLocalPosition(center);
  // The size goes to the collider and the scale is left alone. It is the whole side, not half:
  // reaching 27 units each way from the centre takes 54.
  object.AddComponent<platform::BoxCollider>().SetSize(size);
  object.AddComponent<MissObject>();
  return object;
}

}  // namespace content
