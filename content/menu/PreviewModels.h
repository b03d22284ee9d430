// The 3D preview models of the inventory, built from primitive meshes: characters as stylised
// capsule figures with their colours and hats, bows as a curved pair of limbs with a grip and a
// string (classic mode's models), arrows as a shaft with a head and fletching. Each model stands on its local origin
// and is about 1.4 units tall.
#pragma once

#include "content/classic/ArrowModels.h"
#include "content/classic/BowModels.h"
#include "content/menu/InventoryCatalogue.h"
#include "platform/math/Math.h"
#include "platform/render/Mesh.h"
#include "platform/runtime/World.h"

namespace content {

// A child primitive of `parent` at a local pose.
platform::GameObject& Primitive(platform::World& world, platform::Transform& parent, platform::PrimitiveType type,
                                const platform::Vec3& position, const platform::Vec3& scale,
                                const platform::Color& color, const platform::Vec3& euler = {0, 0, 0});

platform::GameObject& BuildCharacterFigure(platform::World& world, platform::Transform& parent,
                                           const CatalogueItem& item);
// Classic mode's bow of the item, strung at rest and shown side on.
platform::GameObject& BuildBowPreview(platform::World& world, platform::Transform& parent, const CatalogueItem& item,
                                      const BowData& bows);
// Classic mode's arrow skin of the item, tilted; an arrow without a skin there is built here.
platform::GameObject& BuildArrowPreview(platform::World& world, platform::Transform& parent, const CatalogueItem& item,
                                        const std::vector<ObjectTemplate>& skins);
platform::GameObject& BuildArrowModel(platform::World& world, platform::Transform& parent, const CatalogueItem& item);

}  // namespace content
