// The 3D preview models of the inventory, built from primitive meshes: characters as stylised
// capsule figures with their colours and hats, bows as a curved pair of limbs with a grip and a
// string, arrows as a shaft with a head and fletching. Each model stands on its local origin and
// is about 1.4 units tall.
#pragma once

#include <memory>

#include "content/menu/InventoryCatalogue.h"
#include "platform/math/Math.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/runtime/World.h"

namespace content {

std::shared_ptr<platform::Material> LitMaterial(const platform::Color& color);
// A child primitive of `parent` at a local pose.
platform::GameObject& Primitive(platform::World& world, platform::Transform& parent, platform::PrimitiveType type,
                                const platform::Vec3& position, const platform::Vec3& scale, const platform::Color& color,
                                const platform::Vec3& euler = {0, 0, 0});

platform::GameObject& BuildCharacterFigure(platform::World& world, platform::Transform& parent, const CatalogueItem& item);
platform::GameObject& BuildBowModel(platform::World& world, platform::Transform& parent, const CatalogueItem& item);
platform::GameObject& BuildArrowModel(platform::World& world, platform::Transform& parent, const CatalogueItem& item);

}  // namespace content
