/*
 * Gives a renderer a built-in shape and lists it in the world's render registry from enabling to
 * disabling.
 */
#include "platform/render/MeshRenderer.h"

#include "engine/render/MeshLibrary.h"
#include "engine/render/RenderRegistry.h"

namespace platform {

void MeshRenderer::SetPrimitive(PrimitiveType type) {
  if (auto* library = world().TryGet<engine::MeshLibrary>()) {
    mesh_ = library->Primitive(type);
    return;
  }
  // Without a library, each call builds a separate mesh at default detail.
  mesh_ = std::make_shared<const Mesh>(engine::BuildPrimitive(type));
}

void MeshRenderer::OnEnable() { engine::Enlist(*this, &engine::RenderRegistry::meshes); }

void MeshRenderer::OnDisable() { engine::Leave(*this, &engine::RenderRegistry::meshes); }

}  // namespace platform
