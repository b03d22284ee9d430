// The GPU copies of meshes: one vertex array per mesh (interleaved position, normal and uv, and
// 32-bit indices), uploaded on first use and kept while the mesh lives. Each vertex array also
// reads the per-instance attributes (MeshInstance) from the shared instance buffer, at an offset
// set per batch, so one instanced draw covers every instance of a mesh in a batch.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/render/gl/GlHandle.h"
#include "platform/render/Mesh.h"

namespace engine {

// What one drawn copy of a mesh carries (attributes 3 to 9 of the mesh program).
struct MeshInstance {
  platform::Mat4 model{1};
  platform::Vec4 color{1};
  platform::Vec4 emission{0};
  platform::Vec4 uvTransform{1, 1, 0, 0};  // main texture scale (xy) and offset (zw)
};

struct GlMesh {
  GlVertexArray vertexArray;
  GlBuffer vertices;
  GlBuffer indices;
  GLsizei indexCount = 0;
};

class GlMeshCache {
 public:
  explicit GlMeshCache(GLuint instanceBuffer) : instanceBuffer_(instanceBuffer) { entries_.reserve(32); }

  // The uploaded copy of `mesh` (uploading it now if it is new).
  const GlMesh& Get(const std::shared_ptr<const platform::Mesh>& mesh);
  // Binds the mesh's vertex array with its instance attributes starting at instance `first`.
  void BindInstances(const GlMesh& mesh, std::size_t first) const;
  std::size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    const platform::Mesh* key;
    std::weak_ptr<const platform::Mesh> owner;
    std::unique_ptr<GlMesh> mesh;
  };

  std::unique_ptr<GlMesh> Upload(const platform::Mesh& mesh) const;
  void ForgetExpired();

  GLuint instanceBuffer_;
  std::vector<Entry> entries_;
};

}  // namespace engine
