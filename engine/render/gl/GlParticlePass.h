// Particles as camera-facing quads: soft round sprites (or the material's main texture) in each
// particle's colour times the material's, fading out over the last part of their lives. Systems
// draw far to near; neighbours in that order that share a texture share one instanced draw.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/RenderRegistry.h"
#include "engine/render/gl/GlFrameStats.h"
#include "engine/render/gl/GlHandle.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlStreamBuffer.h"
#include "engine/render/gl/GlTextureCache.h"

namespace engine {

class GlParticlePass {
 public:
  explicit GlParticlePass(GlTextureCache& textures);

  void Draw(const platform::Camera& camera, const RenderRegistry& registry, GlFrameStats& stats);

 private:
  struct Instance {
    platform::Vec4 centerSize;
    platform::Vec4 color;
  };
  struct Visible {
    const platform::ParticleSystem* system;
    float depth;
  };
  struct Batch {
    std::shared_ptr<const platform::Texture> texture;
    std::size_t first;
    GLsizei count;
  };

  void Collect(const platform::Camera& camera, const RenderRegistry& registry);
  void Append(const platform::ParticleSystem& system);

  GlTextureCache& textures_;
  GlProgram program_;
  GLint texturedLocation_;
  GlVertexArray vertexArray_;
  GlStreamBuffer buffer_;
  std::vector<Visible> visible_;
  std::vector<Instance> instances_;
  std::vector<Batch> batches_;
};

}  // namespace engine
