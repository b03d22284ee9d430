// The headless renderer: walks what a real renderer would draw each frame, per camera in depth
// order, and only counts it. Tests read the counts; benchmarks measure the walk.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/RenderRegistry.h"
#include "platform/runtime/WorldSystem.h"

namespace engine {

struct RenderStats {
  int cameras = 0;
  int meshes = 0;  // mesh draws, one per camera that sees the renderer and per material slot
  std::int64_t triangles = 0;
  int lines = 0;
  int trails = 0;
  int particleSystems = 0;
  int particles = 0;
  int lights = 0;
};

class NullRenderer : public platform::WorldSystem {
 public:
  explicit NullRenderer(const RenderRegistry& registry);

  void OnRender() override;

  const RenderStats& lastFrame() const { return last_; }
  std::int64_t framesRendered() const { return frames_; }

 private:
  void CountCamera(const platform::Camera& camera, RenderStats& stats) const;

  const RenderRegistry& registry_;
  std::vector<platform::Camera*> cameras_;
  RenderStats last_;
  std::int64_t frames_ = 0;
};

}  // namespace engine
