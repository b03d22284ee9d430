// One shared, immutable mesh per built-in shape, built on first use. Provided to the world as a
// system, so every box of a scene points at the same vertex data (and the renderer uploads it
// once). Each shape also has a coarser twin for drawing shadows: half the segments and rings,
// every vertex one of the full mesh's, so it lies inside the shape and throws the same shadow
// to within a fraction of a shadow-map texel at a quarter of the triangles.
#pragma once

#include <array>
#include <memory>

#include "engine/render/PrimitiveMeshes.h"

namespace engine {

class MeshLibrary {
 public:
  explicit MeshLibrary(PrimitiveDetail detail = {}) : detail_(detail) {}

  const std::shared_ptr<const platform::Mesh>& Primitive(platform::PrimitiveType type);
  // The coarse twin when `mesh` is one of this library's shapes, else `mesh` itself.
  const std::shared_ptr<const platform::Mesh>& ShadowCaster(const std::shared_ptr<const platform::Mesh>& mesh);

 private:
  static constexpr std::size_t kPrimitiveCount = static_cast<std::size_t>(platform::PrimitiveType::Quad) + 1;

  PrimitiveDetail detail_;
  std::array<std::shared_ptr<const platform::Mesh>, kPrimitiveCount> primitives_;
  std::array<std::shared_ptr<const platform::Mesh>, kPrimitiveCount> casters_;
};

}  // namespace engine
