/*
 * Holds jobs until the world's unscaled time reaches their due time, then posts them to the worker
 * in scheduling order.
 */
#include "engine/sdk/ads/AdDelivery.h"

#include <utility>

namespace engine {

void AdDelivery::After(double realSeconds, SdkWorker::Job job) {
  const std::lock_guard lock(mutex_);
  pending_.push_back({time_.unscaledTime + realSeconds, std::move(job)});
}

void AdDelivery::ReleaseDue() {
  {
    const std::lock_guard lock(mutex_);
    const double now = time_.unscaledTime;
    std::erase_if(pending_, [&](Timed& timed) {
      if (timed.due > now) return false;
      due_.push_back(std::move(timed.job));
      return true;
    });
  }
  for (SdkWorker::Job& job : due_) worker_->Post(std::move(job));
  due_.clear();
}

void AdDelivery::Stop() {
  // Waiting before locking lets running jobs finish even if they call After; what they add is
  // dropped below.
  worker_->WaitUntilIdle();
  const std::lock_guard lock(mutex_);
  pending_.clear();
}

}  // namespace engine
