/*
 * Runs components' coroutines, one RoutineState for each started routine. Start runs a routine at
 * once up to its first wait, and Step later resumes those that are due. Awaited child routines
 * share the state of their parent: leaf is the innermost one, and control passes between them
 * without going through the scheduler. Finishing, failing or being stopped just sets a flag;
 * RemoveEnded does the releasing, and not while Step is walking the list.
 */
#include "engine/runtime/RoutineScheduler.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/core/RecycledMemory.h"
#include "platform/object/Component.h"
#include "platform/runtime/World.h"

namespace platform {

// --- the coroutine machinery of Routine.h ------------------------------------------------

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle finished) noexcept {
  // A finished child hands control straight back to its parent within the same Resume call, and
  // its last wait is cleared so that it cannot delay the parent. After a failure the parent is not
  // resumed: the whole chain ends and Resume logs the exception.
  promise_type& promise = finished.promise();
  RoutineState* state = promise.state;
  if (promise.parent && !state->failure) {
    state->leaf = promise.parent;
    state->wait = {};
    return promise.parent;
  }
  state->finished = true;
  return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() noexcept {
  if (state) state->failure = std::current_exception();
}

std::coroutine_handle<> Routine::ChildAwaiter::await_suspend(Handle parent) noexcept {
  RoutineState* state = parent.promise().state;
  // The child must know the shared state and its parent before it runs, since its end reads both.
  // Returning its handle starts it at once, in the same frame.
  child.promise().state = state;
  child.promise().parent = parent;
  state->leaf = child;
  return child;
}

void RoutineHandle::Awaiter::await_suspend(Routine::Handle waiting) noexcept {
  detail::SuspendOn(
      waiting, [state = std::move(awaited)] { return RoutineHandle(state).IsRunning(); }, false);
  awaited.~weak_ptr();
}

RoutineState::~RoutineState() {
  ReleasePredicate();
  if (root) root.destroy();
}

// --- scheduling ------------------------------------------------------------------------

RoutineScheduler::RoutineScheduler(World& world) : world_(world) {
  states_.reserve(256);
  released_.reserve(64);
}

RoutineScheduler::~RoutineScheduler() {
  // With the stop flags set, the states count as ended, and RemoveEnded releases them by the usual
  // path.
  for (const auto& state : states_) state->stopRequested = true;
  RemoveEnded();
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
  auto state = std::allocate_shared<RoutineState>(RecyclingAllocator<RoutineState>{});
  state->world = &world_;
  state->owner = &owner;
  state->root = state->leaf = routine.Release();
  state->root.promise().state = state.get();
  // Listed before the first run, so that a StopAll made from inside that run finds it. If it ends
  // there, nothing is released while it runs; the check below does it afterwards.
  states_.push_back(state);
  Resume(*state);
  RoutineHandle handle(state);
  if ((state->finished || state->stopRequested) && iterating_ == 0) RemoveEnded();
  return handle;
}

void RoutineScheduler::Resume(RoutineState& state) {
  state.ReleasePredicate();  // the wait is over
  state.running = true;
  state.leaf.resume();
  state.running = false;
  if (state.failure) {
    state.finished = true;
    // Rethrown just to read the message. The exception stops here, so one failing routine does not
    // keep Step from resuming the others.
    try {
      std::rethrow_exception(state.failure);
    } catch (const std::exception& e) {
      world_.log().Error(std::string("routine of ") + state.owner->name() + " failed: " + e.what());
    } catch (...) {
      world_.log().Error("routine of " + state.owner->name() + " failed");
    }
    return;
  }
  if (state.finished) return;
  const Time& time = world_.time();
  // A wait lasts at least until the next frame, even one of zero seconds. Timed waits count from
  // the suspension: 0.5 seconds begun at 2.0 end at 2.5.
  state.resumeFrame = time.frameCount + 1;
  if (state.wait.kind == WaitKind::GameSeconds) state.wait.until = time.time + state.wait.seconds;
  if (state.wait.kind == WaitKind::RealSeconds) state.wait.until = time.unscaledTime + state.wait.seconds;
}

bool RoutineScheduler::IsDue(const RoutineState& state) const {
  const Time& time = world_.time();
  if (state.finished || state.stopRequested || state.resumeFrame > time.frameCount) return false;
  // A destroyed owner still exists until the end of the frame, but runs nothing more.
  if (state.owner->IsDestroyed()) return false;
  // With an end at 2.5, a clock at 2.4999995 counts as due instead of costing one more frame.
  constexpr double kSlack = 1e-6;  // frame times summed in floating point
  switch (state.wait.kind) {
    case WaitKind::None:
    case WaitKind::NextFrame: return true;
    case WaitKind::GameSeconds: return time.time + kSlack >= state.wait.until;
    case WaitKind::RealSeconds: return time.unscaledTime + kSlack >= state.wait.until;
    case WaitKind::Condition: return state.wait.condition(state.wait.conditionContext) == state.wait.conditionWanted;
  }
  return false;
}

void RoutineScheduler::Step() {
  ++iterating_;
  // Routines started by a resumed one lie past count and wait for the next Step. The vector may
  // grow meanwhile, hence the index; iterating_ keeps entries from being removed.
  const std::size_t count = states_.size();
  for (std::size_t i = 0; i < count; ++i) {
    RoutineState& state = *states_[i];
    if (IsDue(state)) Resume(state);
  }
  --iterating_;
  RemoveEnded();
}

void RoutineScheduler::Stop(RoutineState& state) {
  state.stopRequested = true;
  // If this cannot release the routine yet, the end of Step or of Start does.
  if (iterating_ == 0 && !state.running) RemoveEnded();
}

void RoutineScheduler::StopAll(const Component& owner) {
  bool any = false;
  for (const auto& state : states_) {
    if (state->owner == &owner && !state->finished) {
      state->stopRequested = true;
      any = true;
    }
  }
  if (any && iterating_ == 0) RemoveEnded();
}

bool RoutineScheduler::Ended(const RoutineState& state) {
  // A routine that is running right now (it stopped itself) is released once it suspends.
  return (state.finished || state.stopRequested) && !state.running;
}

void RoutineScheduler::RemoveEnded() {
  // Releasing a routine runs its locals' destructors, which may start or stop routines. So the
  // ended ones leave the list before they are released, and a call from inside a release leaves
  // the work to the outer one, which looks again until nothing more has ended.
  if (releasing_) return;
  releasing_ = true;
  for (;;) {
    std::size_t kept = 0;
    for (auto& state : states_) {
      if (Ended(*state)) {
        released_.push_back(std::move(state));
      } else {
        states_[kept++] = std::move(state);
      }
    }
    states_.resize(kept);
    if (released_.empty()) break;
    released_.clear();
  }
  releasing_ = false;
}

std::size_t RoutineScheduler::runningCount() const {
  return std::count_if(states_.begin(), states_.end(), [](const auto& s) { return !s->finished && !s->stopRequested; });
}

}  // namespace platform
