// Everything a renderer draws, kept as components enable and disable themselves, so a frame
// walks these lists instead of the scene. Each list is in the order its members were enabled.
// Provided to the world as a system by the rendering install (InstallRendering.h).
#pragma once

#include <algorithm>
#include <vector>

#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailRenderer.h"
#include "platform/runtime/World.h"

namespace engine {

template <typename T>
class Roster {
 public:
  Roster() { members_.reserve(64); }
  void Add(T& member) {
    if (std::find(members_.begin(), members_.end(), &member) == members_.end()) members_.push_back(&member);
  }
  void Remove(T& member) { std::erase(members_, &member); }
  const std::vector<T*>& members() const { return members_; }

 private:
  std::vector<T*> members_;
};

class RenderRegistry {
 public:
  Roster<platform::Camera> cameras;
  Roster<platform::MeshRenderer> meshes;
  Roster<platform::LineRenderer> lines;
  Roster<platform::TrailRenderer> trails;
  Roster<platform::ParticleSystem> particles;
  Roster<platform::Light> lights;

  // The enabled cameras in drawing order: increasing depth, ties in enabling order. `out` is
  // reused, so a frame does not allocate once it has grown.
  void CamerasByDepth(std::vector<platform::Camera*>& out) const;
  platform::Camera* MainCamera() const;
};

// Enlists a component in its roster of the world's registry (none without a registry).
template <typename T>
void Enlist(T& component, Roster<T> RenderRegistry::*roster) {
  if (auto* registry = component.world().template TryGet<RenderRegistry>()) (registry->*roster).Add(component);
}

template <typename T>
void Leave(T& component, Roster<T> RenderRegistry::*roster) {
  if (auto* registry = component.world().template TryGet<RenderRegistry>()) (registry->*roster).Remove(component);
}

}  // namespace engine
