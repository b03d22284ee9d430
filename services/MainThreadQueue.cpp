#include "services/MainThreadQueue.h"

#include <exception>
#include <utility>

namespace KestrowMediation {

void MainThreadQueue::Enqueue(Action action) {
  const std::lock_guard lock(mutex_);
  pending_.push_back(std::move(action));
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
    for (Action& action : running_) {
      if (!action) continue;
      try {
        action();
      } catch (const std::exception& error) {
        onError(error.what());
      } catch (...) {
        onError("unknown exception");
      }
    }
    running_.clear();
  }
}

void PostToMainThread(const std::weak_ptr<MainThreadQueue>& queue, MainThreadQueue::Action action) {
  if (const auto alive = queue.lock()) alive->Enqueue(std::move(action));
}

}  // namespace KestrowMediation
