/*
 * Tallies what the registry's cameras would draw, without drawing. OnRender sorts the cameras,
 * runs CountCamera for each into one fresh RenderStats, and only then replaces the last frame's
 * counts. The registry is held by reference, so it must outlive this renderer.
 */
#include "engine/render/NullRenderer.h"

#include <algorithm>

namespace engine {

NullRenderer::NullRenderer(const RenderRegistry& registry) : registry_(registry) { cameras_.reserve(8); }

void NullRenderer::CountCamera(const platform::Camera& camera, RenderStats& stats) const {
  ++stats.cameras;
  for (const platform::MeshRenderer* renderer : registry_.meshes.members()) {
    if (!renderer->mesh() || !camera.DrawsLayer(renderer->gameObject().layer())) continue;
    // A mesh with no materials still counts as one draw; 12 triangles with 3 materials add 3 draws
    // and 36 triangles.
    const int draws = std::max(1, renderer->materialCount());
    stats.meshes += draws;
    stats.triangles += static_cast<std::int64_t>(renderer->mesh()->triangleCount()) * draws;
  }
  for (const platform::LineRenderer* line : registry_.lines.members()) {
    // Fewer than two points make no segment to draw.
    if (line->positionCount() >= 2 && camera.DrawsLayer(line->gameObject().layer())) ++stats.lines;
  }
  for (const platform::TrailRenderer* trail : registry_.trails.members()) {
    if (trail->positionCount() >= 2 && camera.DrawsLayer(trail->gameObject().layer())) ++stats.trails;
  }
  for (const platform::ParticleSystem* system : registry_.particles.members()) {
    if (system->particleCount() == 0 || !camera.DrawsLayer(system->gameObject().layer())) continue;
    ++stats.particleSystems;
    stats.particles += system->particleCount();
  }
}

void NullRenderer::OnRender() {
  RenderStats stats;
  registry_.CamerasByDepth(cameras_);
  for (const platform::Camera* camera : cameras_) CountCamera(*camera, stats);
  // Lights are counted once per frame, not once per camera.
  stats.lights = static_cast<int>(registry_.lights.members().size());
  last_ = stats;
  ++frames_;
}

}  // namespace engine
