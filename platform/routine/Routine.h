// Delayed routines: C++20 coroutines owned by a component and resumed by the world once per
// frame, after the per-frame updates. A routine may
//   co_await WaitForSeconds{s};          game seconds (stretched by the time scale, stopped at 0)
//   co_await WaitForSecondsRealtime{s};  real seconds
//   co_await NextFrame{};
//   co_await WaitUntil{[&] { return done; }};   WaitWhile likewise
//   co_await OtherRoutine();             runs the other routine inside this one, to its end
//   co_await handle;                     waits for a separately started routine to end
// Every wait resumes on a later frame, never the one it began in. Stopping a routine, or
// deactivating or destroying its object, destroys its frame: locals are released and the code
// after the current co_await never runs.
#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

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

  struct Awaiter {
    std::weak_ptr<RoutineState> awaited;
    bool await_ready() const noexcept { return !RoutineHandle(awaited).IsRunning(); }
    void await_suspend(Routine::Handle waiting) const noexcept;
    void await_resume() const noexcept {}
  };
  Awaiter operator co_await() const noexcept { return {state_}; }

 private:
  std::weak_ptr<RoutineState> state_;
};

namespace detail {
inline void Suspend(Routine::Handle h, RoutineWait wait) { h.promise().state->wait = wait; }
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

// Resumes on the first later frame at which the predicate holds. The predicate lives in the
// awaiting routine's frame, so waiting costs no allocation.
template <typename Predicate, bool Wanted>
struct ConditionWait {
  Predicate predicate;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    detail::Suspend(h, {.kind = WaitKind::Condition,
                        .condition = [](const void* context) {
                          return static_cast<bool>((*static_cast<const Predicate*>(context))());
                        },
                        .conditionContext = &predicate,
                        .conditionWanted = Wanted});
  }
  void await_resume() const noexcept {}
};

template <typename Predicate>
struct WaitUntil : ConditionWait<Predicate, true> {};
template <typename Predicate>
WaitUntil(Predicate) -> WaitUntil<Predicate>;

template <typename Predicate>
struct WaitWhile : ConditionWait<Predicate, false> {};
template <typename Predicate>
WaitWhile(Predicate) -> WaitWhile<Predicate>;

}  // namespace platform
