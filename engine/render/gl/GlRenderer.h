// The OpenGL renderer: each frame it draws every enabled camera in depth order into its
// viewport rectangle (the directional light's shadow map when the light casts shadows, the clear,
// opaque meshes, the sky into what they left empty, transparent meshes back to front, line and
// trail ribbons, particles), then every canvas over the whole screen. Lighting is one directional
// light (the first enabled) plus the ambient colour and fog of RenderSettings.
//
// It draws into the current framebuffer and leaves showing it to the host (GlContext::
// SwapBuffers), so a screenshot can be read in between. It owns GL objects: destroy the world
// before the context.
#pragma once

#include <vector>

#include "engine/render/RenderRegistry.h"
#include "engine/render/gl/FrameUniforms.h"
#include "engine/render/gl/GlFrameStats.h"
#include "engine/render/gl/GlMeshPass.h"
#include "engine/render/gl/GlParticlePass.h"
#include "engine/render/gl/GlRibbonPass.h"
#include "engine/render/gl/GlShadowMap.h"
#include "engine/render/gl/GlSkyPass.h"
#include "engine/render/gl/GlTextureCache.h"
#include "engine/render/gl/GlUiPass.h"
#include "platform/render/RenderSettings.h"
#include "platform/runtime/WorldSystem.h"
#include "platform/ui/UiDrawList.h"

namespace engine {

class GlRenderer : public platform::WorldSystem {
 public:
  GlRenderer(platform::World& world, const RenderRegistry& registry, const platform::RenderSettings& settings);

  void OnRender() override;

  const GlFrameStats& lastFrame() const { return last_; }
  std::int64_t framesRendered() const { return frames_; }

  float shadowDistance = 40.0f;  // shadows reach this far from a camera (world units)
  float shadowStrength = 0.6f;   // how much of the direct light a shadow takes away
  bool drawing = true;           // false leaves the frame undrawn (a host that pictures few frames)

 private:
  void RenderCamera(const platform::Camera& camera, const platform::Light* sun);
  void ClearView(const platform::Camera& camera);
  FrameUniforms UniformsFor(const platform::Camera& camera, const platform::Light* sun, bool shadows) const;
  void UploadUniforms(const FrameUniforms& uniforms) const;
  void RenderUi();
  const platform::Light* MainLight() const;

  platform::World& world_;
  const RenderRegistry& registry_;
  const platform::RenderSettings& settings_;
  GlBuffer frameBuffer_;  // the "Frame" uniform block
  GlTextureCache textures_;
  GlMeshPass meshes_;
  GlShadowMap shadowMap_;
  GlSkyPass sky_;
  GlRibbonPass ribbons_;
  GlParticlePass particles_;
  GlUiPass ui_;
  std::vector<platform::Camera*> cameras_;
  platform::UiDrawList uiList_;
  GlFrameStats stats_;
  GlFrameStats last_;
  std::int64_t frames_ = 0;
};

}  // namespace engine
