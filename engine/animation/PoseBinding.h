// The engine's pose blender: targets and pose buffers are sized at bind time, so sampling,
// blending and writing allocate nothing; a bind again over the same clips reuses their storage.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/animation/PoseBlender.h"
#include "platform/core/Ref.h"
#include "platform/math/Math.h"

namespace platform {
class AnimationClip;
class GameObject;
class Transform;
}  // namespace platform

namespace engine {

class PoseBinding final : public platform::PoseBlender {
 public:
  void Reset() override;
  int Add(platform::GameObject& root, const platform::AnimationClip& clip) override;

  void Capture() override;
  void BeginLayer() override;
  void Sample(int slot, const platform::AnimationClip& clip, float time, float weight) override;
  void MergeLayer(float weight) override;
  void Write() const override;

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
  std::size_t slotCount_ = 0;            // slots in use; the lists beyond keep their storage
  std::vector<Pose> pose_;
  std::vector<Pose> layer_;
};

}  // namespace engine
