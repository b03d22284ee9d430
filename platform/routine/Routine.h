// Delayed routines: C++20 coroutines owned by a component and resumed by the world once per
// frame, after the per-frame updates. A routine may
//   co_await WaitForSeconds{s};          game seconds (stretched by the time scale, stopped at 0)
//   co_await WaitForSecondsRealtime{s};  real seconds
//   co_await NextFrame{};
//   co_await WaitUntil{[&] { return done; }};   WaitWhile likewise
//   co_await OtherRoutine();             runs the other routine inside this one, to its end
//   co_await handle;                     waits for a separately started routine to end
// Every wait resumes on a later frame, never the one it began in. A predicate that captures by
// value must be a named local (`const auto ready = [p] {...}; co_await WaitUntil{ready};`): g++ 12
// mishandles by-value captures of a lambda written inside the co_await expression itself. Stopping a routine, or
// deactivating or destroying its object, destroys its frame: locals are released and the code
// after the current co_await never runs.
#pragma once

#include <coroutine>
#include <cstddef>
#include <exception>
#include <memory>
#include <new>
#include <utility>

#include "platform/core/RecycledMemory.h"

namespace platform {

class Component;
class World;
struct RoutineState;

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle finished) noexcept;
    void await_resume() const noexcept {}
  };

  struct promise_type {
    RoutineState* state = nullptr;
    Handle parent;
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception() noexcept;
    // Frames are reused (see RecycledMemory.h): routines start and end all through play.
    static void* operator new(std::size_t size) { return AllocateRecycled(size); }
    static void operator delete(void* frame, std::size_t size) noexcept { FreeRecycled(frame, size); }
  };

  // Awaiting a routine inside another runs it to its end before the outer one goes on.
  struct ChildAwaiter {
    Handle child;
    bool await_ready() const noexcept { return !child || child.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  explicit operator bool() const { return static_cast<bool>(handle_); }
  ChildAwaiter operator co_await() && noexcept { return {handle_}; }
  // Hands the coroutine frame to a new owner (the scheduler).
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

enum class WaitKind { None, NextFrame, GameSeconds, RealSeconds, Condition };

// What a suspended routine waits for; filled by the awaiters, read by the scheduler.
struct RoutineWait {
  WaitKind kind = WaitKind::None;
  double seconds = 0;  // duration as awaited; the scheduler turns it into `until`
  double until = 0;
  bool (*condition)(const void* context) = nullptr;
  const void* conditionContext = nullptr;
  bool conditionWanted = true;  // WaitUntil waits for true, WaitWhile for false
};

// One running routine, owned by the world's scheduler.
struct RoutineState {
  World* world = nullptr;
  Component* owner = nullptr;
  Routine::Handle root;
  Routine::Handle leaf;  // innermost routine being awaited; the one to resume
  RoutineWait wait;
  long long resumeFrame = 0;  // earliest frame at which the wait may end
  bool finished = false;
  bool stopRequested = false;
  bool running = false;
  std::exception_ptr failure;

  // The predicate of a condition wait lives here, copied out of the awaiting expression: g++ 12
  // may end the temporaries of a co_await expression (and with them owning captures) before the
  // routine resumes. Inline storage keeps waiting free of allocation.
  static constexpr std::size_t kPredicateCapacity = 64;
  alignas(std::max_align_t) unsigned char predicateStorage[kPredicateCapacity];
  void (*destroyPredicate)(void* predicate) = nullptr;

  void ReleasePredicate() {
    if (!destroyPredicate) return;
    destroyPredicate(predicateStorage);
    destroyPredicate = nullptr;
  }

  RoutineState() = default;
  RoutineState(const RoutineState&) = delete;
  RoutineState& operator=(const RoutineState&) = delete;
  ~RoutineState();
};

// A started routine as its starter sees it. Empty, finished and stopped routines are not running.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}

  bool IsRunning() const {
    const auto state = state_.lock();
    return state && !state->finished && !state->stopRequested;
  }
  explicit operator bool() const { return IsRunning(); }
  std::shared_ptr<RoutineState> Lock() const { return state_.lock(); }
  void Reset() { state_.reset(); }

  // Owns its weak reference only until it suspends or finds the routine over (see ConditionWait).
  struct Awaiter {
    explicit Awaiter(std::weak_ptr<RoutineState> state) : awaited(std::move(state)) {}
    Awaiter(const Awaiter&) = delete;
    Awaiter& operator=(const Awaiter&) = delete;
    ~Awaiter() {}

    bool await_ready() noexcept {
      if (RoutineHandle(awaited).IsRunning()) return false;
      awaited.~weak_ptr();
      return true;
    }
    void await_suspend(Routine::Handle waiting) noexcept;
    void await_resume() const noexcept {}

    union {
      std::weak_ptr<RoutineState> awaited;
    };
  };
  Awaiter operator co_await() const noexcept { return Awaiter(state_); }

 private:
  std::weak_ptr<RoutineState> state_;
};

namespace detail {
inline void Suspend(Routine::Handle h, RoutineWait wait) { h.promise().state->wait = wait; }

// Suspends until `predicate` yields `wanted`, on a copy of the predicate kept by the routine.
template <typename Predicate>
void SuspendOn(Routine::Handle h, Predicate predicate, bool wanted) {
  static_assert(sizeof(Predicate) <= RoutineState::kPredicateCapacity,
                "a wait predicate captures too much: capture references or pointers");
  static_assert(alignof(Predicate) <= alignof(std::max_align_t));
  RoutineState& state = *h.promise().state;
  state.ReleasePredicate();
  const Predicate* stored = new (state.predicateStorage) Predicate(std::move(predicate));
  state.destroyPredicate = [](void* p) { static_cast<Predicate*>(p)->~Predicate(); };
  Suspend(h, {.kind = WaitKind::Condition,
              .condition =
                  [](const void* context) { return static_cast<bool>((*static_cast<const Predicate*>(context))()); },
              .conditionContext = stored,
              .conditionWanted = wanted});
}
}  // namespace detail

struct WaitForSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    detail::Suspend(h, {.kind = WaitKind::GameSeconds, .seconds = seconds});
  }
  void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    detail::Suspend(h, {.kind = WaitKind::RealSeconds, .seconds = seconds});
  }
  void await_resume() const noexcept {}
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept { detail::Suspend(h, {.kind = WaitKind::NextFrame}); }
  void await_resume() const noexcept {}
};

// Resumes on the first later frame at which the predicate holds. The routine keeps the predicate
// in inline storage, so waiting costs no allocation. The awaiter hands its predicate over when it
// suspends and then owns nothing: g++ 12 may run the destructor of a co_await expression's
// temporary twice, which must not release an owning capture twice.
template <typename Predicate, bool Wanted>
struct ConditionWait {
  explicit ConditionWait(Predicate p) : predicate(std::move(p)) {}
  ConditionWait(const ConditionWait&) = delete;
  ConditionWait& operator=(const ConditionWait&) = delete;
  ~ConditionWait() {}

  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) noexcept {
    detail::SuspendOn(h, std::move(predicate), Wanted);
    predicate.~Predicate();
  }
  void await_resume() const noexcept {}

  union {
    Predicate predicate;
  };
};

template <typename Predicate>
struct WaitUntil : ConditionWait<Predicate, true> {
  using ConditionWait<Predicate, true>::ConditionWait;
};
template <typename Predicate>
WaitUntil(Predicate) -> WaitUntil<Predicate>;

template <typename Predicate>
struct WaitWhile : ConditionWait<Predicate, false> {
  using ConditionWait<Predicate, false>::ConditionWait;
};
template <typename Predicate>
WaitWhile(Predicate) -> WaitWhile<Predicate>;

}  // namespace platform
