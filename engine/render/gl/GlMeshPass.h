// Draws the mesh renderers a camera sees: opaque ones grouped by shading, texture and mesh into
// instanced batches, then transparent ones back to front (neighbours that share a batch key
// still share a draw), and, when the light casts shadows, every shadow caster near the view into
// the shadow map. One instance buffer holds the frame's instances, uploaded once per camera.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/RenderRegistry.h"
#include "engine/render/gl/GlFrameStats.h"
#include "engine/render/gl/GlMeshCache.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlTextureCache.h"

namespace engine {

class GlShadowMap;

class GlMeshPass {
 public:
  explicit GlMeshPass(GlTextureCache& textures);

  // Gathers and sorts this camera's draws (and the casters `shadows` covers, if given), and
  // uploads their instances.
  void Prepare(const platform::Camera& camera, const RenderRegistry& registry, const GlShadowMap* shadows);
  void DrawCasters(const GlShadowMap& shadows, GlFrameStats& stats);
  void DrawOpaque(GLuint shadowTexture, GlFrameStats& stats);
  void DrawTransparent(GLuint shadowTexture, GlFrameStats& stats);

 private:
  struct Draw {
    const std::shared_ptr<const platform::Mesh>* mesh;  // the renderer's own, alive this frame
    std::shared_ptr<const platform::Texture> texture;
    MeshInstance instance;
    float depth = 0;  // squared distance from the camera
    bool lit = true;
  };
  struct Batch {
    const GlMesh* mesh;
    GLuint texture;
    bool lit;
    std::size_t first;
    GLsizei count;
  };

  void Gather(const platform::Camera& camera, const RenderRegistry& registry, const GlShadowMap* shadows);
  void AddSlots(const platform::MeshRenderer& renderer, const platform::Mat4& model, float depth, bool visible,
                bool caster);
  // Appends `draws` in `order` to the instance upload, merging neighbours that share a key.
  void BuildBatches(const std::vector<Draw>& draws, const std::vector<std::uint32_t>& order, std::vector<Batch>& out);
  void DrawBatches(const std::vector<Batch>& batches, GLuint shadowTexture, GlFrameStats& stats);
  static void SortOpaque(const std::vector<Draw>& draws, std::vector<std::uint32_t>& order);
  static void SortBackToFront(const std::vector<Draw>& draws, std::vector<std::uint32_t>& order);

  GlTextureCache& textures_;
  GlBuffer instanceBuffer_;
  GlMeshCache meshes_;
  GlProgram program_;
  GlProgram shadowProgram_;
  GLint litLocation_;
  GLint lightViewProjectionLocation_;
  platform::Material defaultMaterial_;

  std::vector<Draw> opaque_;
  std::vector<Draw> transparent_;
  std::vector<Draw> casters_;
  std::vector<std::uint32_t> order_;
  std::vector<MeshInstance> upload_;
  std::vector<Batch> opaqueBatches_;
  std::vector<Batch> transparentBatches_;
  std::vector<Batch> casterBatches_;
  std::size_t uploadCapacity_ = 0;
};

}  // namespace engine
