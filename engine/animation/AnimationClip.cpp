/*
 * Builds animation clips from keys and events, and can write one moment of a clip onto an object
 * tree. The chained setters reach their curves through CurvesOf, which finds or creates the set
 * for a path, and then call Extend, which grows the length up to the latest key or event.
 * SetLength ends that growth for good. Events stay sorted by time as they are inserted, so
 * playback can walk them in order.
 */
#include "platform/animation/AnimationClip.h"

#include <algorithm>

#include "engine/animation/AnimationPath.h"
#include "platform/animation/AnimationHash.h"
#include "platform/object/Component.h"

namespace platform {

AnimationClip::AnimationClip(std::string name, WrapMode wrapMode) : name_(std::move(name)), wrapMode_(wrapMode) {}

AnimationClip& AnimationClip::SetLength(float seconds) {
  // A negative length becomes 0. From here on Extend leaves the length alone: after SetLength(2),
  // a key at 3 keeps the length at 2.
  length_ = std::max(0.0f, seconds);
  explicitLength_ = true;
  return *this;
}

AnimationClip& AnimationClip::SetWrapMode(WrapMode mode) {
  wrapMode_ = mode;
  return *this;
}

AnimationClip& AnimationClip::SetInterpolation(std::string_view path, Interpolation mode) {
  // Creates the curve set if the path is new, so the mode may be chosen before the first key.
  TransformCurves& curves = CurvesOf(path);
  curves.position.SetInterpolation(mode);
  curves.rotation.SetInterpolation(mode);
  curves.scale.SetInterpolation(mode);
  return *this;
}

AnimationClip& AnimationClip::SetInterpolation(Interpolation mode) {
  // The default serves paths added later; the loop converts those already there. Each path passed
  // on exists, so CurvesOf adds nothing to the list while it is being walked.
  defaultInterpolation_ = mode;
  for (TransformCurves& curves : curves_) SetInterpolation(curves.path, mode);
  return *this;
}

AnimationClip& AnimationClip::Position(std::string_view path, float time, const Vec3& localPosition) {
  CurvesOf(path).position.Add(time, localPosition);
  Extend(time);
  return *this;
}

AnimationClip& AnimationClip::Rotation(std::string_view path, float time, const Quat& localRotation) {
  CurvesOf(path).rotation.Add(time, glm::normalize(localRotation));
  Extend(time);
  return *this;
}

AnimationClip& AnimationClip::Scale(std::string_view path, float time, const Vec3& localScale) {
  CurvesOf(path).scale.Add(time, localScale);
  Extend(time);
  return *this;
}

AnimationClip& AnimationClip::Pose(float time, std::initializer_list<BonePose> pose) {
  for (const BonePose& bone : pose)
    Position(bone.path, time, bone.localPosition).Rotation(bone.path, time, bone.localRotation);
  return *this;
}

AnimationClip& AnimationClip::Pose(float time, const std::vector<BonePose>& pose) {
  for (const BonePose& bone : pose)
    Position(bone.path, time, bone.localPosition).Rotation(bone.path, time, bone.localRotation);
  return *this;
}

AnimationClip& AnimationClip::Event(float time, std::string functionName, float floatParameter, int intParameter,
                                    std::string stringParameter) {
  AnimationEvent event{time, std::move(functionName), 0, floatParameter, intParameter, std::move(stringParameter)};
  // Hashed from the event's own copy, since the parameter was moved from just above.
  event.nameHash = AnimationHash(event.functionName);
  // Lands after events of equal time, so events sharing a time fire in the order they were added.
  const auto at = std::upper_bound(events_.begin(), events_.end(), time,
                                   [](float t, const AnimationEvent& e) { return t < e.time; });
  events_.insert(at, std::move(event));
  Extend(time);
  return *this;
}

void AnimationClip::SampleAnimation(GameObject& root, float time) const {
  // Times outside the clip hold its first or last moment; nothing wraps here, even for looping
  // clips.
  time = std::clamp(time, 0.0f, length_);
  for (const TransformCurves& curves : curves_) {
    GameObject* target = engine::FindByPath(root, curves.path);
    if (!target) continue;
    Transform& t = target->transform();
    // A channel without keys leaves that part of the transform as it is.
    if (!curves.position.empty()) t.SetLocalPosition(curves.position.Evaluate(time));
    if (!curves.rotation.empty()) t.SetLocalRotation(curves.rotation.Evaluate(time));
    if (!curves.scale.empty()) t.SetLocalScale(curves.scale.Evaluate(time));
  }
}

TransformCurves& AnimationClip::CurvesOf(std::string_view path) {
  for (TransformCurves& curves : curves_) {
    if (curves.path == path) return curves;
  }
  TransformCurves& added = curves_.emplace_back();
  added.path = std::string(path);
  added.position.SetInterpolation(defaultInterpolation_);
  added.rotation.SetInterpolation(defaultInterpolation_);
  added.scale.SetInterpolation(defaultInterpolation_);
  return added;
}

void AnimationClip::Extend(float time) {
  if (!explicitLength_) length_ = std::max(length_, time);
}

}  // namespace platform
