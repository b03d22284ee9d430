// The locked queue behind ThreadDispatcher: any thread appends actions, the main thread runs
// them after all per-frame updates. The drain swaps the queue out and runs the actions without
// holding the lock, so a network thread never waits on game code and an action may enqueue more
// (they run in the same drain). An empty queue costs one atomic read per frame.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

namespace KestrowMediation {

class MainThreadQueue {
 public:
  using Action = std::function<void()>;
  using ErrorHandler = std::function<void(std::string_view message)>;

  void Enqueue(Action action);
  // Runs every queued action, in order; an action that throws is reported to onError and the
  // drain goes on with the next one.
  void Drain(const ErrorHandler& onError);

 private:
  std::mutex mutex_;
  std::vector<Action> pending_;
  std::vector<Action> running_;  // main thread only; keeps its capacity between drains
  std::atomic<bool> queueEmpty_{true};
};

// Posts `action` if the queue still exists; for callbacks of services' threads.
void PostToMainThread(const std::weak_ptr<MainThreadQueue>& queue, MainThreadQueue::Action action);

}  // namespace KestrowMediation
