// One shared, immutable mesh per built-in shape, built on first use. Provided to the world as a
// system, so every box of a scene points at the same vertex data (and the renderer uploads it
// once).
#pragma once

#include <array>
#include <memory>

#include "engine/render/PrimitiveMeshes.h"

namespace engine {

class MeshLibrary {
 public:
  explicit MeshLibrary(PrimitiveDetail detail = {}) : detail_(detail) {}

  const std::shared_ptr<const platform::Mesh>& Primitive(platform::PrimitiveType type);

 private:
  static constexpr std::size_t kPrimitiveCount = static_cast<std::size_t>(platform::PrimitiveType::Quad) + 1;

  PrimitiveDetail detail_;
  std::array<std::shared_ptr<const platform::Mesh>, kPrimitiveCount> primitives_;
};

}  // namespace engine
