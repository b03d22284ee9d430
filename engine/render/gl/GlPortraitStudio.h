// The OpenGL portrait studio: draws the subject's mesh renderers with the mesh pass into an
// offscreen framebuffer at twice the picture's size, reads it back and averages it down, so the
// picture is anti-aliased and a plain texture that the UI samples like any other. Its GL objects
// are made on the first picture (worlds that never ask pay nothing), and it leaves the framebuffer,
// viewport and uniform block to the frame's renderer, which sets them again for every camera.
// With a BlobCache among the world's services, every picture it renders is kept on disk under
// the key of the subject's look (PortraitLookKey.h), and Cached reads it back in a later run.
#pragma once

#include <memory>

#include "engine/render/gl/GlFrameStats.h"
#include "engine/render/gl/GlHandle.h"
#include "engine/render/gl/GlMeshPass.h"
#include "engine/render/gl/GlTextureCache.h"
#include "platform/render/PortraitStudio.h"
#include "platform/runtime/World.h"

namespace engine {

class GlPortraitStudio final : public platform::PortraitStudio {
 public:
  explicit GlPortraitStudio(platform::World& world);
  ~GlPortraitStudio() override;

  std::shared_ptr<const platform::Texture> Cached(const platform::GameObject& subject,
                                                  const platform::PortraitPose& pose) override;
  std::shared_ptr<const platform::Texture> Render(const platform::GameObject& subject,
                                                  const platform::PortraitPose& pose) override;

 private:
  struct Target;
  Target& TargetOf(int size);
  platform::Camera& CameraOf();

  platform::World& world_;
  std::unique_ptr<GlTextureCache> textures_;
  std::unique_ptr<GlMeshPass> meshes_;
  GlBuffer frame_;
  std::unique_ptr<Target> target_;
  platform::GameObject* camera_ = nullptr;
  GlFrameStats stats_;
};

}  // namespace engine
