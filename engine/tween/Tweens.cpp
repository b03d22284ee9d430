/*
 * Runs the world's tweens from a pool of reusable slots. Start fills a slot and returns a handle;
 * OnTweens then moves each live slot forward once a frame through Advance, Apply and finally
 * Finish. Ending a tween goes through Retire, which frees the slot at once or, during the frame's
 * pass, only after it. Callbacks may start and kill tweens, so the pass must not let a slot be
 * reused beneath it. Free raises the slot's generation, which makes old handles stale.
 */
#include "platform/tween/Tweens.h"

#include <algorithm>

#include "engine/tween/InstallTweens.h"
#include "engine/tween/TweenSlot.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/runtime/World.h"

namespace platform {
namespace {

// A pass ends within this many seconds of its duration, so frame times that add up to the
// duration in floating point end it on the expected frame.
constexpr double kEndTolerance = 1e-5;
// Tweens alive at once that a world has room for from the start.
constexpr std::uint32_t kInitialSlots = 64;

// Finds the GameObject whose active state governs the tween. Any other kind of target yields null,
// and Usable then ignores activity.
GameObject* OwnerOf(Object* target) {
  if (auto* object = dynamic_cast<GameObject*>(target)) return object;
  if (auto* component = dynamic_cast<Component*>(target)) return &component->gameObject();
  return nullptr;
}

}  // namespace

Tweens::Tweens(World& world) : world_(world) {
  // Slots are kept for reuse; made here, a busy screen's tweens take none during play. Handed out
  // lowest index first, as slots made on demand would be.
  slots_.reserve(kInitialSlots);
  // Both lists keep capacity for every slot, so Free and Retire can push an index without
  // allocating.
  free_.reserve(kInitialSlots);
  retired_.reserve(kInitialSlots);
  for (std::uint32_t i = 0; i < kInitialSlots; ++i) {
    slots_.push_back(std::make_unique<Slot>());
    slots_.back()->index = i;
  }
  for (std::uint32_t i = kInitialSlots; i > 0; --i) free_.push_back(i - 1);
}

Tweens::~Tweens() = default;

Tween Tweens::Start(Object* target, float duration, std::unique_ptr<TweenDriver> driver) {
  std::uint32_t index = 0;
  if (free_.empty()) {
    index = static_cast<std::uint32_t>(slots_.size());
    // Slots are held by pointer, so the Slot& that Advance is using stays valid when a callback
    // starts a tween and this vector grows.
    slots_.push_back(std::make_unique<Slot>());
    slots_.back()->index = index;
    free_.reserve(slots_.size());
    retired_.reserve(slots_.size());
  } else {
    index = free_.back();
    free_.pop_back();
  }
  // Free leaves timing and flags as they were, so everything except index and generation is set
  // again here for a reused slot.
  Slot& s = *slots_[index];
  s.alive = true;
  s.hasTarget = target != nullptr;
  s.realTime = false;
  s.paused = false;
  s.begun = false;
  s.target = Ref<Object>(target);
  s.owner = Ref<GameObject>(OwnerOf(target));
  s.driver = std::move(driver);
  s.duration = std::max(0.0f, duration);
  s.elapsed = 0;
  s.delay = 0;
  s.delayLeft = 0;
  s.loops = 1;
  s.loopsDone = 0;
  s.ease = Ease::Default;
  s.overshoot = kDefaultOvershoot;
  s.period = 0;
  // OnTweens skips a tween in the frame that created it, so its time starts with a later frame.
  s.createdFrame = world_.time().frameCount;
  return Tween(this, index, s.generation);
}

Tween Tweens::Move(Transform& transform, const Vec3& worldEnd, float duration) {
  // The lambdas outlive this call and keep a raw pointer. The GameObject is passed as target so
  // that Usable stops the tween before they would touch a destroyed transform.
  Transform* t = &transform;
  return To(
      &transform.gameObject(), [t] { return t->position(); }, [t](const Vec3& v) { t->SetPosition(v); }, worldEnd,
      duration);
}

Tween Tweens::MoveLocal(Transform& transform, const Vec3& localEnd, float duration) {
  Transform* t = &transform;
  return To(
      &transform.gameObject(), [t] { return t->localPosition(); }, [t](const Vec3& v) { t->SetLocalPosition(v); },
      localEnd, duration);
}

Tween Tweens::Rotate(Transform& transform, const Quat& worldEnd, float duration) {
  Transform* t = &transform;
  return To(
      &transform.gameObject(), [t] { return t->rotation(); }, [t](const Quat& q) { t->SetRotation(q); }, worldEnd,
      duration);
}

// The angles become one orientation, so whole turns are lost: 360 degrees about an axis is the
// same end as 0.
Tween Tweens::Rotate(Transform& transform, const Vec3& worldEulerDegrees, float duration) {
  return Rotate(transform, math::Euler(worldEulerDegrees), duration);
}

Tween Tweens::RotateLocal(Transform& transform, const Quat& localEnd, float duration) {
  Transform* t = &transform;
  return To(
      &transform.gameObject(), [t] { return t->localRotation(); }, [t](const Quat& q) { t->SetLocalRotation(q); },
      localEnd, duration);
}

Tween Tweens::RotateLocal(Transform& transform, const Vec3& localEulerDegrees, float duration) {
  return RotateLocal(transform, math::Euler(localEulerDegrees), duration);
}

Tween Tweens::Scale(Transform& transform, const Vec3& localEnd, float duration) {
  Transform* t = &transform;
  return To(
      &transform.gameObject(), [t] { return t->localScale(); }, [t](const Vec3& v) { t->SetLocalScale(v); }, localEnd,
      duration);
}

Tween Tweens::Scale(Transform& transform, float uniformEnd, float duration) {
  return Scale(transform, Vec3(uniformEnd), duration);
}

// Matches the exact target object. The Transform tweens above are registered under their
// GameObject, so passing the Transform does not find them. The size is read again on each round
// because completing a tween can run callbacks that add slots.
int Tweens::Kill(const Object& target, bool complete) {
  int killed = 0;
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    Slot& s = *slots_[i];
    if (!s.alive || s.target.get() != &target) continue;
    KillSlot(s, complete);
    ++killed;
  }
  return killed;
}

int Tweens::KillAll(bool complete) {
  int killed = 0;
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    Slot& s = *slots_[i];
    if (!s.alive) continue;
    KillSlot(s, complete);
    ++killed;
  }
  return killed;
}

std::size_t Tweens::activeCount() const {
  return static_cast<std::size_t>(
      std::count_if(slots_.begin(), slots_.end(), [this](const auto& s) { return s->alive && Usable(*s); }));
}

void Tweens::OnTweens() {
  const Time& time = world_.time();
  stepping_ = true;
  // Slots appended by callbacks lie beyond this count and wait for the next frame.
  const std::size_t count = slots_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Slot& s = *slots_[i];
    if (!s.alive || s.createdFrame == time.frameCount) continue;
    // Deactivating the owner ends the tween for good, without onComplete, rather than pausing it.
    // Paused tweens are checked too.
    if (!Usable(s)) {
      Retire(s);
      continue;
    }
    if (!s.paused) Advance(s, time.Delta(s.realTime));
  }
  stepping_ = false;
  for (const std::uint32_t index : retired_) Free(*slots_[index]);
  retired_.clear();
}

Tweens::Slot* Tweens::Find(const Tween& handle) const {
  if (handle.system_ != this || handle.index_ >= slots_.size()) return nullptr;
  Slot& s = *slots_[handle.index_];
  return s.alive && s.generation == handle.generation_ ? &s : nullptr;
}

// Tells a tween started without a target, which may run, from one whose target has since been
// destroyed.
bool Tweens::Usable(const Slot& slot) const {
  if (slot.hasTarget && !slot.target) return false;  // target destroyed
  if (!slot.owner.token()) return true;              // no GameObject behind the target
  const GameObject* owner = slot.owner.get();
  return owner && owner->activeInHierarchy();
}

void Tweens::Advance(Slot& s, double delta) {
  if (s.delayLeft > 0) {
    s.delayLeft -= delta;
    if (s.delayLeft > 0) return;
    // The part of the frame left after the delay counts as progress: with 0.01 s to wait and a
    // 0.016 s frame, 0.006 s goes into elapsed.
    delta = -s.delayLeft;
    s.delayLeft = 0;
  }
  // Begin waits until the delay is over and runs once per tween; later passes and restarts do not
  // repeat it.
  if (!s.begun) {
    s.begun = true;
    s.driver->Begin();
  }
  s.elapsed += delta;
  // Handled apart because the division below needs a positive duration. An endless tween of no
  // length applies its end value every frame.
  if (s.duration <= 0) {
    if (s.loops < 0) {
      Apply(s, 1.0);
    } else {
      Finish(s);
    }
    return;
  }
  const auto passEnded = [&s] { return s.elapsed >= s.duration - kEndTolerance; };
  // A long frame can cover several passes. With duration 0.5, three loops and 1.2 s elapsed, two
  // passes are taken off and 0.2 s remains, progress 0.4 of the third.
  while (passEnded() && (s.loops < 0 || s.loopsDone + 1 < s.loops)) {
    // The tolerance can end a pass slightly early, which would otherwise leave a negative elapsed
    // time.
    s.elapsed = std::max(0.0, s.elapsed - s.duration);
    ++s.loopsDone;
  }
  if (passEnded()) {
    Finish(s);
    return;
  }
  Apply(s, s.elapsed / s.duration);
}

void Tweens::Apply(Slot& s, double progress) {
  s.driver->Apply(EvaluateEase(s.ease, static_cast<float>(progress), s.overshoot, s.period));
  if (s.onUpdate) s.onUpdate();
}

// Applies the exact end value, then retires the slot before calling onComplete, so the callback
// already sees the tween as ended and may start another. The generation check is needed besides
// alive because a killed slot may already hold a new tween.
void Tweens::Finish(Slot& s) {
  const std::uint32_t generation = s.generation;
  Apply(s, 1.0);
  if (!s.alive || s.generation != generation) return;  // killed by its own update callback
  // Taken out first, since Retire may free the slot and clear its callbacks.
  std::function<void()> done = std::move(s.onComplete);
  Retire(s);
  if (done) done();
}

void Tweens::Retire(Slot& s) {
  s.alive = false;
  // During the pass the index is only queued, so no new tween can take the slot while Advance
  // still uses it. Handles fail at once all the same, as Find requires alive.
  if (stepping_) {
    retired_.push_back(s.index);
  } else {
    Free(s);
  }
}

void Tweens::Free(Slot& s) {
  s.alive = false;
  s.driver.reset();
  s.onUpdate = nullptr;
  s.onComplete = nullptr;
  s.target.reset();
  s.owner.reset();
  ++s.generation;
  free_.push_back(s.index);
}

void Tweens::KillSlot(Slot& s, bool complete) {
  if (complete) {
    CompleteSlot(s);
  } else {
    Retire(s);
  }
}

// Jumps to the end of the last pass, skipping any remaining delay and loops, even endless ones. An
// unusable tween is dropped without callbacks.
void Tweens::CompleteSlot(Slot& s) {
  if (!Usable(s)) {
    Retire(s);
    return;
  }
  if (!s.begun) {
    s.begun = true;
    s.driver->Begin();
  }
  s.delayLeft = 0;
  Finish(s);
}

void Tweens::RestartSlot(Slot& s) {
  s.elapsed = 0;
  s.loopsDone = 0;
  s.delayLeft = s.delay;
  s.paused = false;
  // A tween that has not begun has applied nothing yet, so there is no start value to put back.
  if (s.begun && Usable(s)) Apply(s, 0.0);
}

}  // namespace platform

namespace engine {

platform::Tweens& InstallTweens(platform::World& world) {
  return world.Provide(std::make_unique<platform::Tweens>(world));
}

}  // namespace engine
