/*
 * Puts the cameras in drawing order and finds the main one by its tag.
 */
#include "engine/render/RenderRegistry.h"

namespace engine {

void RenderRegistry::CamerasByDepth(std::vector<platform::Camera*>& out) const {
  out.assign(cameras.members().begin(), cameras.members().end());
  // Insertion sort: stable, allocation-free, and camera counts are tiny.
  for (std::size_t i = 1; i < out.size(); ++i) {
    platform::Camera* camera = out[i];
    std::size_t j = i;
    // The strict comparison keeps ties in place: depths 1, 0, 1 become 0, 1, 1 with both 1s in
    // their former order.
    for (; j > 0 && out[j - 1]->depth > camera->depth; --j) out[j] = out[j - 1];
    out[j] = camera;
  }
}

// The earliest enabled match wins.
platform::Camera* RenderRegistry::MainCamera() const {
  for (platform::Camera* camera : cameras.members()) {
    if (camera->gameObject().CompareTag(platform::Camera::kMainCameraTag)) return camera;
  }
  return nullptr;
}

}  // namespace engine
