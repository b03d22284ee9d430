// The objects a component's clips animate, resolved once from their paths, and the pose buffers
// that layers blend into before the result is written to the transforms. Everything is sized at
// bind time, so sampling, blending and writing allocate nothing.
//
// One evaluation: Capture(); then per layer BeginLayer(), Sample() per playing clip (a weight
// below 1 blends over what the layer holds), MergeLayer(weight); finally Write().
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/math/Math.h"

namespace platform {
class AnimationClip;
class GameObject;
class Transform;
}  // namespace platform

namespace engine {

class PoseBinding {
 public:
  void Reset();
  // Binds the clip's paths below `root`; returns the slot to sample the clip with.
  int Add(platform::GameObject& root, const platform::AnimationClip& clip);

  void Capture();
  void BeginLayer();
  void Sample(int slot, const platform::AnimationClip& clip, float time, float weight);
  void MergeLayer(float weight);
  void Write() const;

 private:
  struct Target {
    platform::Ref<platform::GameObject> object;
    platform::Transform* transform = nullptr;
  };
  struct Pose {
    platform::Vec3 position{0, 0, 0};
    platform::Quat rotation{1, 0, 0, 0};
    platform::Vec3 scale{1, 1, 1};
    std::uint8_t channels = 0;
  };

  int TargetIndex(platform::GameObject& object);

  std::vector<Target> targets_;
  std::vector<std::vector<int>> slots_;  // per slot: curve index -> target index, or -1
  std::vector<Pose> pose_;
  std::vector<Pose> layer_;
};

}  // namespace engine
