/*
 * Uploads meshes to static GPU buffers on first request and aims the instance attributes at a
 * batch before it is drawn. Get searches the live entries and, on a miss, drops those whose mesh
 * has died before uploading the new one. Upload records the layout in the mesh's vertex array
 * once; BindInstances later rewrites just the instance pointers and leaves the array bound for the
 * draw call. Entries are not refreshed, so a mesh edited after its upload keeps its old GPU copy.
 */
#include "engine/render/gl/GlMeshCache.h"

#include <algorithm>

namespace engine {
namespace {

struct PackedVertex {
  platform::Vec3 position;
  platform::Vec3 normal;
  platform::Vec2 uv;
};

// The model matrix fills four locations, 3 to 6, one for each column, which is why colour starts
// at 7.
constexpr GLuint kModelAttribute = 3;
constexpr GLuint kColorAttribute = 7;
constexpr GLuint kEmissionAttribute = 8;
constexpr GLuint kUvTransformAttribute = 9;

// With a buffer bound, GL reads the pointer argument as a byte offset into it.
const void* Offset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

void PointVertexAttributes() {
  constexpr auto stride = static_cast<GLsizei>(sizeof(PackedVertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(PackedVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(PackedVertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(PackedVertex, uv)));
}

// OpenGL 3.3 draws can't name a starting instance, so the batch's start is built into the
// pointers: first 10 begins ten MeshInstance sizes in. The instance buffer must be bound to
// GL_ARRAY_BUFFER.
void PointInstanceAttributes(std::size_t first) {
  constexpr auto stride = static_cast<GLsizei>(sizeof(MeshInstance));
  const std::size_t base = first * sizeof(MeshInstance);
  for (GLuint column = 0; column < 4; ++column) {
    glVertexAttribPointer(kModelAttribute + column, 4, GL_FLOAT, GL_FALSE, stride,
                          Offset(base + offsetof(MeshInstance, model) + column * sizeof(platform::Vec4)));
  }
  glVertexAttribPointer(kColorAttribute, 4, GL_FLOAT, GL_FALSE, stride, Offset(base + offsetof(MeshInstance, color)));
  glVertexAttribPointer(kEmissionAttribute, 4, GL_FLOAT, GL_FALSE, stride,
                        Offset(base + offsetof(MeshInstance, emission)));
  glVertexAttribPointer(kUvTransformAttribute, 4, GL_FLOAT, GL_FALSE, stride,
                        Offset(base + offsetof(MeshInstance, uvTransform)));
}

void EnableInstanceAttributes() {
  for (GLuint a = kModelAttribute; a <= kUvTransformAttribute; ++a) {
    glEnableVertexAttribArray(a);
    // Steps the attribute once per instance instead of once per vertex.
    glVertexAttribDivisor(a, 1);
  }
}

}  // namespace

std::unique_ptr<GlMesh> GlMeshCache::Upload(const platform::Mesh& mesh) const {
  auto uploaded = std::make_unique<GlMesh>();
  std::vector<PackedVertex> packed(mesh.vertexCount());
  for (std::size_t i = 0; i < packed.size(); ++i) {
    packed[i].position = mesh.positions[i];
    // Vertices without a normal get one pointing up, and those without a uv get zero, so short
    // arrays are never read past their end.
    packed[i].normal = i < mesh.normals.size() ? mesh.normals[i] : platform::Vec3(0, 1, 0);
    packed[i].uv = i < mesh.uvs.size() ? mesh.uvs[i] : platform::Vec2(0);
  }
  uploaded->vertexArray = GlVertexArray::Make();
  uploaded->vertices = GlBuffer::Make();
  uploaded->indices = GlBuffer::Make();
  uploaded->indexCount = static_cast<GLsizei>(mesh.indices.size());

  glBindVertexArray(uploaded->vertexArray.get());
  glBindBuffer(GL_ARRAY_BUFFER, uploaded->vertices.get());
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(packed.size() * sizeof(PackedVertex)), packed.data(),
               GL_STATIC_DRAW);
  PointVertexAttributes();
  // The vertex array remembers the index buffer binding, so this has to happen while it is bound.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, uploaded->indices.get());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
               mesh.indices.data(), GL_STATIC_DRAW);
  // The vertex pointers already hold their own buffer; switching here affects only the instance
  // pointers set next.
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  EnableInstanceAttributes();
  PointInstanceAttributes(0);
  glBindVertexArray(0);
  return uploaded;
}

void GlMeshCache::ForgetExpired() {
  std::erase_if(entries_, [](const Entry& e) { return e.owner.expired(); });
}

const GlMesh& GlMeshCache::Get(const std::shared_ptr<const platform::Mesh>& mesh) {
  for (const Entry& e : entries_) {
    // The address alone could be a new mesh where a freed one lived: the owner must match too.
    if (e.key == mesh.get() && !e.owner.owner_before(mesh) && !mesh.owner_before(e.owner)) return *e.mesh;
  }
  ForgetExpired();
  // The entry holds the mesh weakly, so caching doesn't keep it alive. The GlMesh sits behind its
  // own pointer, so references given out earlier survive the vector growing or closing gaps.
  entries_.push_back(Entry{mesh.get(), mesh, Upload(*mesh)});
  return *entries_.back().mesh;
}

void GlMeshCache::BindInstances(const GlMesh& mesh, std::size_t first) const {
  glBindVertexArray(mesh.vertexArray.get());
  // The array buffer binding is not part of the vertex array, so it is set again before the
  // pointers.
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  PointInstanceAttributes(first);
}

}  // namespace engine
