// The locked queue behind ThreadDispatcher: any thread appends actions, the main thread runs
// them after all per-frame updates. The drain swaps the queue out and runs the actions without
// holding the lock, so a network thread never waits on game code and an action may enqueue more
// (they run in the same drain). An empty queue costs one atomic read per frame. An action may
// come with the lifeline of its owner and is then dropped once the owner is gone; the queue
// keeps the lifeline beside the action, so guarding one wraps nothing.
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
  // Runs `action` only if `owner` has not expired by then.
  void Enqueue(Action action, std::weak_ptr<const bool> owner);
  // Runs every queued action, in order; an action that throws is reported to onError and the
  // drain goes on with the next one.
  void Drain(const ErrorHandler& onError);

 private:
  struct Entry {
    Action action;
    std::weak_ptr<const bool> owner;
    bool guarded = false;
  };

  std::mutex mutex_;
  std::vector<Entry> pending_;
  std::vector<Entry> running_;  // main thread only; keeps its capacity between drains
  std::atomic<bool> queueEmpty_{true};
};

// Posts `action` if the queue still exists; for callbacks of services' threads.
void PostToMainThread(const std::weak_ptr<MainThreadQueue>& queue, MainThreadQueue::Action action);
// The same, for an action that runs only while `owner` lives.
void PostToMainThread(const std::weak_ptr<MainThreadQueue>& queue, MainThreadQueue::Action action,
                      std::weak_ptr<const bool> owner);

}  // namespace KestrowMediation
