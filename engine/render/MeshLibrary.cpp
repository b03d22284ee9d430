#include "engine/render/MeshLibrary.h"

namespace engine {

const std::shared_ptr<const platform::Mesh>& MeshLibrary::Primitive(platform::PrimitiveType type) {
  auto& slot = primitives_.at(static_cast<std::size_t>(type));
  if (!slot) slot = std::make_shared<const platform::Mesh>(BuildPrimitive(type, detail_));
  return slot;
}

}  // namespace engine
