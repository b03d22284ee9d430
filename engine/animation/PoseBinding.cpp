/*
 * Connects clip curves to objects and blends samples in memory before any transform is touched.
 * After Reset, each clip gets a slot through Add. Each frame then runs Capture, for each layer
 * BeginLayer, Sample and MergeLayer, and finally Write. Targets, pose_ and layer_ share one index
 * per object, and the channel bits record which parts were animated, so Write leaves the rest
 * alone.
 */
#include "engine/animation/PoseBinding.h"

#include "engine/animation/AnimationPath.h"
#include "platform/animation/AnimationClip.h"
#include "platform/object/Component.h"

namespace engine {
namespace {

using platform::Quat;
using platform::Vec3;

// Bits that combine: position and scale together give 5.
constexpr std::uint8_t kPosition = 1;
constexpr std::uint8_t kRotation = 2;
constexpr std::uint8_t kScale = 4;

// Full weight returns the target itself, free of rounding.
Vec3 Blend(const Vec3& from, const Vec3& to, float weight) { return weight >= 1 ? to : from + (to - from) * weight; }
Quat Blend(const Quat& from, const Quat& to, float weight) {
  return weight >= 1 ? to : glm::normalize(glm::slerp(from, to, weight));
}

}  // namespace

void PoseBinding::Reset() {
  targets_.clear();
  // The slot lists stay allocated for reuse; only the count says which are in use.
  slotCount_ = 0;
  pose_.clear();
  layer_.clear();
}

int PoseBinding::Add(platform::GameObject& root, const platform::AnimationClip& clip) {
  if (slotCount_ == slots_.size()) slots_.emplace_back();
  std::vector<int>& map = slots_[slotCount_++];
  map.clear();
  for (const platform::TransformCurves& curves : clip.curves()) {
    platform::GameObject* object = FindByPath(root, curves.path);
    // Entry c belongs to curve set c of the clip, so Sample must be given the same clip as Add; -1
    // marks a path with no object.
    map.push_back(object ? TargetIndex(*object) : -1);
  }
  pose_.resize(targets_.size());
  layer_.resize(targets_.size());
  return static_cast<int>(slotCount_) - 1;
}

// Clips that move the same object share one target, which is what lets their samples blend.
int PoseBinding::TargetIndex(platform::GameObject& object) {
  for (std::size_t i = 0; i < targets_.size(); ++i) {
    if (targets_[i].transform == &object.transform()) return static_cast<int>(i);
  }
  targets_.push_back({platform::Ref<platform::GameObject>(object), &object.transform()});
  return static_cast<int>(targets_.size()) - 1;
}

void PoseBinding::Capture() {
  for (std::size_t i = 0; i < targets_.size(); ++i) {
    Pose& pose = pose_[i];
    pose.channels = 0;
    // A target whose object is gone keeps no channels, and its transform pointer must not be
    // followed.
    if (!targets_[i].object) continue;
    const platform::Transform& t = *targets_[i].transform;
    pose.position = t.localPosition();
    pose.rotation = t.localRotation();
    pose.scale = t.localScale();
  }
}

void PoseBinding::BeginLayer() {
  for (std::size_t i = 0; i < pose_.size(); ++i) {
    // The layer starts from the result so far, so a sample with partial weight blends with the
    // layers below. Only the channel bits start empty.
    layer_[i] = pose_[i];
    layer_[i].channels = 0;
  }
}

void PoseBinding::Sample(int slot, const platform::AnimationClip& clip, float time, float weight) {
  if (weight <= 0) return;
  const std::vector<int>& map = slots_[static_cast<std::size_t>(slot)];
  const auto& curves = clip.curves();
  for (std::size_t c = 0; c < curves.size(); ++c) {
    const int target = map[c];
    if (target < 0 || !targets_[static_cast<std::size_t>(target)].object) continue;
    Pose& pose = layer_[static_cast<std::size_t>(target)];
    const platform::TransformCurves& curve = curves[c];
    if (!curve.position.empty()) {
      // From 0 towards 4 at weight 0.25 gives 1.
      pose.position = Blend(pose.position, curve.position.Evaluate(time), weight);
      pose.channels |= kPosition;
    }
    if (!curve.rotation.empty()) {
      pose.rotation = Blend(pose.rotation, curve.rotation.Evaluate(time), weight);
      pose.channels |= kRotation;
    }
    if (!curve.scale.empty()) {
      pose.scale = Blend(pose.scale, curve.scale.Evaluate(time), weight);
      pose.channels |= kScale;
    }
  }
}

void PoseBinding::MergeLayer(float weight) {
  if (weight <= 0) return;
  for (std::size_t i = 0; i < pose_.size(); ++i) {
    const Pose& layer = layer_[i];
    Pose& pose = pose_[i];
    // Parts the layer did not animate keep the value from below. With 2 below, 6 in the layer and
    // weight 0.5, the result is 4.
    if (layer.channels & kPosition) pose.position = Blend(pose.position, layer.position, weight);
    if (layer.channels & kRotation) pose.rotation = Blend(pose.rotation, layer.rotation, weight);
    if (layer.channels & kScale) pose.scale = Blend(pose.scale, layer.scale, weight);
    pose.channels |= layer.channels;
  }
}

void PoseBinding::Write() const {
  for (std::size_t i = 0; i < targets_.size(); ++i) {
    const Pose& pose = pose_[i];
    // Objects may have been destroyed since Capture, so each is tested again.
    if (pose.channels == 0 || !targets_[i].object) continue;
    platform::Transform& t = *targets_[i].transform;
    if (pose.channels & kPosition) t.SetLocalPosition(pose.position);
    if (pose.channels & kRotation) t.SetLocalRotation(pose.rotation);
    if (pose.channels & kScale) t.SetLocalScale(pose.scale);
  }
}

}  // namespace engine
