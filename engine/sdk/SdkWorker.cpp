/*
 * Runs posted jobs in order on one thread, which takes the whole queue as a batch and runs it
 * without the lock, so a job may itself post more.
 */
#include "engine/sdk/SdkWorker.h"

#include <utility>

namespace engine {

SdkWorker::SdkWorker() : thread_([this] { Run(); }) {}

SdkWorker::~SdkWorker() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void SdkWorker::Post(Job job) {
  {
    const std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  wake_.notify_one();
}

void SdkWorker::WaitUntilIdle() {
  std::unique_lock lock(mutex_);
  // busy_ covers the batch already swapped out of jobs_, when the queue looks empty but work
  // remains.
  idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

void SdkWorker::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
    if (jobs_.empty()) return;  // stopping, and nothing left to run
    running_.swap(jobs_);
    busy_ = true;
    lock.unlock();
    for (Job& job : running_) {
      job();
      job = nullptr;  // its captures go as they did, straight after it ran
    }
    running_.clear();
    lock.lock();
    busy_ = false;
    if (jobs_.empty()) idle_.notify_all();
  }
}

}  // namespace engine
