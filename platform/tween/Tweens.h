// The world's tween system: starts tweens and advances them once per frame, after routines and
// before animation. The host installs it in every world; reach it with world.Get<Tweens>().
//
// Every tween may have a target object (a GameObject or a Component). The tween dies with its
// target, and is killed when the target's GameObject is found inactive as tweens advance: hiding
// an object stops its tweens. A tween without a target runs until it ends or is killed.
// A tween started during a frame first advances on the next frame. Callbacks run on the main
// thread inside the tween phase; they may start, kill and complete tweens.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/math/Math.h"
#include "platform/runtime/WorldSystem.h"
#include "platform/tween/Tween.h"
#include "platform/tween/ValueDriver.h"

namespace platform {

class GameObject;
class Transform;
class World;

class Tweens : public WorldSystem {
 public:
  explicit Tweens(World& world);
  ~Tweens() override;
  Tweens(const Tweens&) = delete;
  Tweens& operator=(const Tweens&) = delete;

  // The general form: `driver` changes whatever the tween animates.
  Tween Start(Object* target, float duration, std::unique_ptr<TweenDriver> driver);

  // From the getter's value at the start to `end`. T is float, Vec2, Vec3, Vec4, Color or Quat.
  // A field-of-view tween, for one:
  //   tweens.To(&camera, [&camera] { return camera.fieldOfView(); },
  //             [&camera](float v) { camera.SetFieldOfView(v); }, 60.0f, 0.25f);
  template <typename T, typename Getter, typename Setter>
  Tween To(Object* target, Getter getter, Setter setter, const T& end, float duration) {
    return Start(target, duration,
                 std::make_unique<ValueDriver<T, Getter, Setter>>(std::move(getter), std::move(setter), end));
  }

  // From a fixed `from` to `to`, handing each value to `setter`.
  template <typename T, typename Setter>
  Tween Value(Object* target, const T& from, const T& to, float duration, Setter setter) {
    return To(
        target, [from] { return from; }, std::move(setter), to, duration);
  }

  // Transform tweens; their target is the transform's GameObject.
  Tween Move(Transform& transform, const Vec3& worldEnd, float duration);
  Tween MoveLocal(Transform& transform, const Vec3& localEnd, float duration);
  Tween Rotate(Transform& transform, const Quat& worldEnd, float duration);
  Tween Rotate(Transform& transform, const Vec3& worldEulerDegrees, float duration);
  Tween RotateLocal(Transform& transform, const Quat& localEnd, float duration);
  Tween RotateLocal(Transform& transform, const Vec3& localEulerDegrees, float duration);
  Tween Scale(Transform& transform, const Vec3& localEnd, float duration);
  Tween Scale(Transform& transform, float uniformEnd, float duration);

  // Kills every tween of `target`; returns how many.
  int Kill(const Object& target, bool complete = false);
  int KillAll(bool complete = false);
  std::size_t activeCount() const;

  void OnTweens() override;

 private:
  friend class Tween;
  struct Slot;

  Slot* Find(const Tween& handle) const;
  bool Usable(const Slot& slot) const;
  void Advance(Slot& slot, double delta);
  void Apply(Slot& slot, double progress);
  void Finish(Slot& slot);
  void Retire(Slot& slot);
  void Free(Slot& slot);
  void KillSlot(Slot& slot, bool complete);
  void CompleteSlot(Slot& slot);
  void RestartSlot(Slot& slot);

  World& world_;
  std::vector<std::unique_ptr<Slot>> slots_;  // stable addresses: callbacks may add tweens
  std::vector<std::uint32_t> free_;
  std::vector<std::uint32_t> retired_;  // killed during the step; freed after it
  bool stepping_ = false;
};

}  // namespace platform
