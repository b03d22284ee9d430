// Draws the mesh renderers a camera sees: opaque ones grouped by shading, texture and mesh into
// instanced batches, nearest batch and nearest instance first, then transparent ones back to
// front (neighbours that share a batch key still share a draw), and, when the light casts
// shadows, the casters whose shadows reach what the view's receivers show into the shadow map.
// One instance buffer holds the frame's instances, uploaded once per camera.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/Bounds.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/ShadowFit.h"
#include "engine/render/gl/GlFrameStats.h"
#include "engine/render/gl/GlMeshCache.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlTextureCache.h"

namespace engine {

class GlShadowMap;

class GlMeshPass {
 public:
  // Shadows of the library's shapes are drawn with its coarse twins (none without a library), and
  // so are the shapes themselves where they cover few pixels.
  GlMeshPass(GlTextureCache& textures, MeshLibrary* library);

  // Gathers the draws the camera sees, adding the shadow receivers among them to `shadows` (if
  // given) and keeping the shadow casters aside.
  void Gather(const platform::Camera& camera, const RenderRegistry& registry, ShadowFit* shadows);
  // Picks the casters that reach the fitted receivers (none without `shadows`), sorts the draws
  // and uploads their instances.
  void Prepare(const ShadowFit* shadows);
  void DrawCasters(const GlShadowMap& shadows, GlFrameStats& stats);
  // Lays down the opaque meshes' depth first, then shades each covered pixel once: a software
  // rasteriser pays for every shaded fragment, and opaque shapes overlap several deep.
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
  struct Caster {
    const std::shared_ptr<const platform::Mesh>* mesh;
    platform::Mat4 model;
    Bounds bounds;
  };
  struct Batch {
    const GlMesh* mesh;
    GLuint texture;
    bool lit;
    std::size_t first;
    GLsizei count;
    float nearest;  // the depth of its first instance
  };

  void AddSlots(const platform::MeshRenderer& renderer, const std::shared_ptr<const platform::Mesh>& mesh,
                const platform::Mat4& model, float depth);
  // The library's coarse twin for a shape that covers few pixels, where its facets stay under
  // half a pixel from the full shape's outline; else the renderer's own mesh.
  const std::shared_ptr<const platform::Mesh>& DetailFor(const platform::MeshRenderer& renderer, const Bounds& bounds,
                                                         const platform::Camera& camera, float pixelsPerUnit) const;
  bool ReceivesShadows(const platform::MeshRenderer& renderer) const;
  bool CastsShadows(const platform::MeshRenderer& renderer) const;
  // Appends `draws` in `order` to the instance upload, merging neighbours that share a key.
  void BuildBatches(const std::vector<Draw>& draws, const std::vector<std::uint32_t>& order, std::vector<Batch>& out);
  void DrawBatches(const std::vector<Batch>& batches, GLuint shadowTexture, GlFrameStats& stats);
  void DrawDepth(const std::vector<Batch>& batches, GlFrameStats& stats);
  static void SortOpaque(const std::vector<Draw>& draws, std::vector<std::uint32_t>& order);
  static void SortBatchesFrontToBack(std::vector<Batch>& batches);
  static void SortBackToFront(const std::vector<Draw>& draws, std::vector<std::uint32_t>& order);

  GlTextureCache& textures_;
  MeshLibrary* library_;
  GlBuffer instanceBuffer_;
  GlMeshCache meshes_;
  GlProgram program_;
  GlProgram shadowProgram_;
  GlProgram depthProgram_;  // the mesh program's vertex stage, writing depth only
  GLint litLocation_;
  GLint lightViewProjectionLocation_;
  platform::Material defaultMaterial_;

  std::vector<Draw> opaque_;
  std::vector<Draw> transparent_;
  std::vector<Draw> casters_;
  std::vector<Caster> candidates_;
  std::vector<std::uint32_t> order_;
  std::vector<MeshInstance> upload_;
  std::vector<Batch> opaqueBatches_;
  std::vector<Batch> transparentBatches_;
  std::vector<Batch> casterBatches_;
  std::size_t uploadCapacity_ = 0;
};

}  // namespace engine
