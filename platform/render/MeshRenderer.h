// Draws a triangle mesh at its object's transform with its materials (one per sub-mesh slot;
// every slot draws the whole mesh, as our meshes have one sub-mesh). The built-in shapes are
// shared through the world's mesh library.
#pragma once

#include <memory>

#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

namespace platform {

class MeshRenderer : public Renderer {
 public:
  const std::shared_ptr<const Mesh>& mesh() const { return mesh_; }
  void SetMesh(std::shared_ptr<const Mesh> mesh) { mesh_ = std::move(mesh); }
  void SetPrimitive(PrimitiveType type);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::shared_ptr<const Mesh> mesh_;
};

}  // namespace platform
