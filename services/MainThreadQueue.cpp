/*
 * Moves actions between threads with two buffers: Enqueue fills pending_ under the lock, and Drain
 * swaps it with running_ until nothing new has come. queueEmpty_ changes only under the lock, so
 * Drain cannot mark the queue empty over an entry that is just being added.
 */
#include "services/MainThreadQueue.h"

#include <exception>
#include <utility>

namespace KestrowMediation {

void MainThreadQueue::Enqueue(Action action) {
  const std::lock_guard lock(mutex_);
  pending_.push_back({std::move(action), {}, false});
  queueEmpty_.store(false, std::memory_order_release);
}

void MainThreadQueue::Enqueue(Action action, std::weak_ptr<const bool> owner) {
  const std::lock_guard lock(mutex_);
  pending_.push_back({std::move(action), std::move(owner), true});
  queueEmpty_.store(false, std::memory_order_release);
}

void MainThreadQueue::Drain(const ErrorHandler& onError) {
  if (queueEmpty_.load(std::memory_order_acquire)) return;
  for (;;) {
    {
      const std::lock_guard lock(mutex_);
      if (pending_.empty()) {
        queueEmpty_.store(true, std::memory_order_release);
        return;
      }
      std::swap(pending_, running_);
    }
    for (Entry& entry : running_) {
      // An entry without an owner holds an empty weak_ptr, which also reads as expired; guarded
      // tells the two apart.
      if (!entry.action || (entry.guarded && entry.owner.expired())) continue;
      try {
        entry.action();
      } catch (const std::exception& error) {
        onError(error.what());
      } catch (...) {
        onError("unknown exception");
      }
    }
    // Must come before the next swap, or the finished entries would return to pending_ and run
    // again.
    running_.clear();
  }
}

void PostToMainThread(const std::weak_ptr<MainThreadQueue>& queue, MainThreadQueue::Action action) {
  if (const auto alive = queue.lock()) alive->Enqueue(std::move(action));
}

void PostToMainThread(const std::weak_ptr<MainThreadQueue>& queue, MainThreadQueue::Action action,
                      std::weak_ptr<const bool> owner) {
  if (const auto alive = queue.lock()) alive->Enqueue(std::move(action), std::move(owner));
}

}  // namespace KestrowMediation
