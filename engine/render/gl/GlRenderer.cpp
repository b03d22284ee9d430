/*
 * Runs one frame: collects the cameras in depth order, picks one directional light, renders each
 * camera into its pixel rectangle, then lays the UI over the result. For each camera the order is
 * fixed by data: gathering meshes settles whether shadows are needed, the shadow map is fitted,
 * the uniforms that read its matrix are uploaded, and only then do the passes draw. The cameras
 * share one uniform buffer, refilled for each of them, and one shadow map.
 */
#include "engine/render/gl/GlRenderer.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/render/Frustum.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/ShadowFit.h"
#include "engine/render/text/UiFontPreload.h"
#include "platform/device/Screen.h"
#include "platform/ui/CanvasSystem.h"
#include "platform/ui/SpriteLibrary.h"

namespace engine {
namespace {

using platform::Vec4;

// Programs must attach their "Frame" block to this same binding point, as GlRibbonPass does with
// its literal 0.
constexpr GLuint kFrameBinding = 0;

Vec4 ToVec4(const platform::Color& c) { return {c.r, c.g, c.b, c.a}; }

struct PixelBox {
  GLint x, y;
  GLsizei width, height;
};

// Rounds the edges rather than the size, so neighbouring viewports meet without a gap or overlap:
// a split at 100.5 in a width of 201 gives 0 to 101 and 101 to 201, widths 101 and 100.
PixelBox Round(const platform::Rect& r) {
  const auto x0 = static_cast<GLint>(std::lround(r.xMin()));
  const auto y0 = static_cast<GLint>(std::lround(r.yMin()));
  const auto x1 = static_cast<GLint>(std::lround(r.xMax()));
  const auto y1 = static_cast<GLint>(std::lround(r.yMax()));
  return {x0, y0, x1 - x0, y1 - y0};
}

// The numbers select the branches of FogFactor in kPrelude, so both must change together; 0 leaves
// colours unfogged.
float FogMode(const platform::RenderSettings& settings) {
  if (!settings.fog) return 0;
  switch (settings.fogMode) {
    case platform::FogMode::Linear: return 1;
    case platform::FogMode::Exponential: return 2;
    case platform::FogMode::ExponentialSquared: return 3;
  }
  return 0;
}

}  // namespace

GlRenderer::GlRenderer(platform::World& world, const RenderRegistry& registry, const platform::RenderSettings& settings)
    : world_(world),
      registry_(registry),
      settings_(settings),
      frameBuffer_(GlBuffer::Make()),
      meshes_(textures_, world.TryGet<MeshLibrary>()),
      particles_(textures_),
      ui_(textures_, world.TryGet<UiFontPreload>()) {
  glBindBuffer(GL_UNIFORM_BUFFER, frameBuffer_.get());
  glBufferData(GL_UNIFORM_BUFFER, sizeof(FrameUniforms), nullptr, GL_STREAM_DRAW);
  glBindBufferBase(GL_UNIFORM_BUFFER, kFrameBinding, frameBuffer_.get());
  cameras_.reserve(8);
  uiList_.reserve(256);
}

const platform::Light* GlRenderer::MainLight() const {
  for (const platform::Light* light : registry_.lights.members()) {
    if (light->type == platform::LightType::Directional) return light;
  }
  return nullptr;
}

// With shadows set, this reads the matrix and texel sizes from shadowMap_, so the map must already
// be fitted to this camera. Without a sun or shadows, those fields keep the defaults of
// FrameUniforms.
FrameUniforms GlRenderer::UniformsFor(const platform::Camera& camera, const platform::Light* sun, bool shadows) const {
  FrameUniforms u;
  u.view = camera.worldToCameraMatrix();
  u.projection = camera.projectionMatrix();
  u.viewProjection = u.projection * u.view;
  u.inverseViewProjection = glm::inverse(u.viewProjection);
  u.cameraPosition = Vec4(camera.transform().position(), 1);
  u.cameraRight = Vec4(camera.transform().right(), 0);
  u.cameraUp = Vec4(camera.transform().up(), 0);
  if (sun) {
    // Negated to point from the surface towards the light; the 1 in w is the factor the mesh
    // shader multiplies its diffuse and specular terms by.
    u.lightDirection = Vec4(-glm::normalize(sun->direction()), 1);
    u.lightColor = Vec4(sun->color.r, sun->color.g, sun->color.b, 1) * sun->intensity;
  }
  u.ambient = ToVec4(settings_.ambientLight);
  u.fogColor = ToVec4(settings_.fogColor);
  u.fogParams = {FogMode(settings_), settings_.fogDensity, settings_.fogStartDistance, settings_.fogEndDistance};
  u.skyTop = ToVec4(settings_.skyTop);
  u.skyHorizon = ToVec4(settings_.skyHorizon);
  u.skyBottom = ToVec4(settings_.skyBottom);
  if (shadows) {
    u.shadowMatrix = shadowMap_.textureMatrix();
    // In order: shadows on, their strength, how far the looked-up point is pushed along the normal
    // (one and a half texels in world units), and the sampling offset in texture units.
    u.shadowParams = {1, shadowStrength, shadowMap_.texelWorldSize() * 1.5f, shadowMap_.texelUv()};
    // Shadows fade over the last fifth of their reach: from 32 to 40 units at a distance of 40.
    u.shadowFade = {shadowDistance * 0.8f, shadowDistance, 0, 0};
  }
  return u;
}

void GlRenderer::UploadUniforms(const FrameUniforms& uniforms) const {
  glBindBuffer(GL_UNIFORM_BUFFER, frameBuffer_.get());
  glBufferData(GL_UNIFORM_BUFFER, sizeof(FrameUniforms), &uniforms, GL_STREAM_DRAW);
  glBindBufferBase(GL_UNIFORM_BUFFER, kFrameBinding, frameBuffer_.get());
}

void GlRenderer::ClearView(const platform::Camera& camera) {
  // glClear obeys the depth mask, so a pass that left depth writes off would otherwise stop the
  // depth clear.
  glDepthMask(GL_TRUE);
  switch (camera.clearFlags) {
    case platform::CameraClearFlags::Skybox: glClear(GL_DEPTH_BUFFER_BIT); break;  // the sky follows the opaque meshes
    case platform::CameraClearFlags::SolidColor: {
      const platform::Color c = camera.backgroundColor;
      glClearColor(c.r, c.g, c.b, 1);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      break;
    }
    case platform::CameraClearFlags::Depth: glClear(GL_DEPTH_BUFFER_BIT); break;
    case platform::CameraClearFlags::Nothing: break;
  }
}

void GlRenderer::RenderCamera(const platform::Camera& camera, const platform::Light* sun) {
  const PixelBox box = Round(camera.pixelRect());
  if (box.width <= 0 || box.height <= 0) return;
  ++stats_.cameras;
  std::optional<ShadowFit> fit;
  if (sun && sun->castShadows && shadowDistance > 0) {
    // Shadows cover the view only up to shadowDistance, yet the slice keeps some depth: near 0.3
    // and far 1000 with distance 40 end at 40, while near 50 ends at 50.01.
    const float farthest = std::max(camera.nearClipPlane + 0.01f, std::min(camera.farClipPlane, shadowDistance));
    fit.emplace(sun->direction(), Frustum::OfCamera(camera, camera.nearClipPlane, farthest));
  }
  meshes_.Gather(camera, registry_, fit ? &*fit : nullptr);
  // Nothing in view takes a shadow: no map to draw.
  const bool shadows = fit && !fit->empty();
  if (shadows) shadowMap_.Fit(*fit);
  meshes_.Prepare(shadows ? &*fit : nullptr);
  // Must follow Fit, since the uniforms take the shadow matrix from the map.
  UploadUniforms(UniformsFor(camera, sun, shadows));
  if (shadows) {
    shadowMap_.BeginCasters();
    meshes_.DrawCasters(shadowMap_, stats_);
    shadowMap_.EndCasters();
  }

  glViewport(box.x, box.y, box.width, box.height);
  glScissor(box.x, box.y, box.width, box.height);
  // The viewport does not limit glClear but the scissor does, so this keeps one camera's clear out
  // of another's rectangle.
  glEnable(GL_SCISSOR_TEST);
  ClearView(camera);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  // Mesh triangles run clockwise seen from the front and the view mirrors Z (Mesh.h).
  glFrontFace(GL_CW);
  meshes_.DrawOpaque(shadowMap_.texture(), stats_);
  if (camera.clearFlags == platform::CameraClearFlags::Skybox) sky_.Draw(stats_);
  // Blended geometry comes after the sky, so that it mixes with the finished background behind it.
  meshes_.DrawTransparent(shadowMap_.texture(), stats_);
  ribbons_.Draw(camera, registry_, stats_);
  particles_.Draw(camera, registry_, stats_);
  glDisable(GL_SCISSOR_TEST);
}

void GlRenderer::RenderUi() {
  auto* canvases = world_.TryGet<platform::CanvasSystem>();
  if (!canvases) return;
  canvases->BuildDrawList(uiList_);
  ui_.Build(uiList_, world_.TryGet<platform::SpriteLibrary>());
  const platform::Screen* screen = world_.TryGet<platform::Screen>();
  // Supplies a default size when the world has no Screen.
  const platform::Screen fallback;
  const platform::Screen& target = screen ? *screen : fallback;
  ui_.Draw(target.width(), target.height(), stats_);
}

void GlRenderer::OnRender() {
  // Returning here leaves the last frame's statistics and the frame count as they were.
  if (!drawing) return;
  stats_ = {};
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  registry_.CamerasByDepth(cameras_);
  // Without a camera no ClearView runs, so the frame is cleared to black here, with the scissor
  // off to reach the whole framebuffer.
  if (cameras_.empty()) {
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  const platform::Light* sun = MainLight();
  for (const platform::Camera* camera : cameras_) RenderCamera(*camera, sun);
  RenderUi();
  // Published once the UI is counted, so lastFrame() gives the totals of a complete frame.
  last_ = stats_;
  ++frames_;
}

}  // namespace engine
