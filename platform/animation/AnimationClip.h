// A keyframe clip: transform curves (local position, rotation, scale) of the objects below a root,
// each addressed by a path of child names relative to that root ("" is the root itself,
// "Spine/Arm_L" the child Arm_L of the root's child Spine), plus named events. Clips are
// authored in code or loaded from JSON through the builder methods below, then shared read-only
// (std::shared_ptr<const AnimationClip>) by every component that plays them.
//
//   auto clip = std::make_shared<AnimationClip>("Draw");
//   clip->Rotation("Spine", 0.0f, math::Euler(0, 0, 0)).Rotation("Spine", 0.5f, math::Euler(20, 0, 0))
//       .Event(0.5f, "OnReadyToShoot");
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimationEvent.h"
#include "platform/animation/KeyframeCurve.h"
#include "platform/math/Math.h"

namespace platform {

class GameObject;

// What the simple clip player does at the end of a clip. Animator states loop when their clip
// is Loop (or PingPong) and hold the last frame otherwise.
enum class WrapMode { Once, Loop, PingPong, ClampForever };

// The curves of one object of the animated hierarchy.
struct TransformCurves {
  std::string path;
  KeyframeCurve<Vec3> position;
  KeyframeCurve<Quat> rotation;
  KeyframeCurve<Vec3> scale;
};

// A local pose of one object, for authoring whole poses at once.
struct BonePose {
  std::string path;
  Vec3 localPosition{0, 0, 0};
  Quat localRotation{1, 0, 0, 0};
};

class AnimationClip {
 public:
  explicit AnimationClip(std::string name, WrapMode wrapMode = WrapMode::Once);

  const std::string& name() const { return name_; }
  // Seconds: the explicit length if one was set, else the time of the last key or event.
  float length() const { return length_; }
  WrapMode wrapMode() const { return wrapMode_; }
  bool isLooping() const { return wrapMode_ == WrapMode::Loop || wrapMode_ == WrapMode::PingPong; }
  const std::vector<TransformCurves>& curves() const { return curves_; }
  // Sorted by time.
  const std::vector<AnimationEvent>& events() const { return events_; }

  AnimationClip& SetLength(float seconds);
  AnimationClip& SetWrapMode(WrapMode mode);
  // Interpolation of every curve of `path` (Linear until set).
  AnimationClip& SetInterpolation(std::string_view path, Interpolation mode);
  // Interpolation of every curve of the clip, present and future.
  AnimationClip& SetInterpolation(Interpolation mode);

  AnimationClip& Position(std::string_view path, float time, const Vec3& localPosition);
  AnimationClip& Rotation(std::string_view path, float time, const Quat& localRotation);
  AnimationClip& Scale(std::string_view path, float time, const Vec3& localScale);
  // Keys the position and rotation of every listed object at `time`.
  AnimationClip& Pose(float time, std::initializer_list<BonePose> pose);
  AnimationClip& Pose(float time, const std::vector<BonePose>& pose);
  AnimationClip& Event(float time, std::string functionName, float floatParameter = 0, int intParameter = 0,
                       std::string stringParameter = {});

  // Applies the clip at `time` (clamped to the clip) onto the hierarchy under `root`. Paths that
  // name no object are skipped. Resolves paths on every call: for one-off poses, not per frame.
  void SampleAnimation(GameObject& root, float time) const;

 private:
  TransformCurves& CurvesOf(std::string_view path);
  void Extend(float time);

  std::string name_;
  WrapMode wrapMode_;
  float length_ = 0;
  bool explicitLength_ = false;
  Interpolation defaultInterpolation_ = Interpolation::Linear;
  std::vector<TransformCurves> curves_;
  std::vector<AnimationEvent> events_;
};

}  // namespace platform
