/*
 * Builds the primitive meshes and their shadow twins on demand, caching both by the type's enum
 * value. ShadowCaster recognises a shape by pointer identity, so an equal mesh built elsewhere is
 * returned unchanged.
 */
#include "engine/render/MeshLibrary.h"

#include <algorithm>

namespace engine {

const std::shared_ptr<const platform::Mesh>& MeshLibrary::Primitive(platform::PrimitiveType type) {
  auto& slot = primitives_.at(static_cast<std::size_t>(type));
  if (!slot) slot = std::make_shared<const platform::Mesh>(BuildPrimitive(type, detail_));
  return slot;
}

const std::shared_ptr<const platform::Mesh>& MeshLibrary::ShadowCaster(
    const std::shared_ptr<const platform::Mesh>& mesh) {
  for (std::size_t i = 0; i < kPrimitiveCount; ++i) {
    // Unbuilt slots are null too, so a null mesh must be ruled out before comparing.
    if (!mesh || primitives_[i] != mesh) continue;
    if (!casters_[i]) {
      // The default 24 segments and 16 rings become 12 and 8.
      const PrimitiveDetail coarse{
          .segments = std::max(3, detail_.segments / 2), .rings = std::max(2, detail_.rings / 2), .planeCells = 1};
      casters_[i] =
          std::make_shared<const platform::Mesh>(BuildPrimitive(static_cast<platform::PrimitiveType>(i), coarse));
    }
    return casters_[i];
  }
  return mesh;
}

}  // namespace engine
