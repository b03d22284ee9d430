#include "engine/sdk/ads/AdDelivery.h"

#include <utility>

namespace engine {

void AdDelivery::After(double realSeconds, SdkWorker::Job job) {
  const std::lock_guard lock(mutex_);
  pending_.push_back({time_.unscaledTime + realSeconds, std::move(job)});
}

void AdDelivery::ReleaseDue() {
  std::vector<SdkWorker::Job> due;
  {
    const std::lock_guard lock(mutex_);
    const double now = time_.unscaledTime;
    std::erase_if(pending_, [&](Timed& timed) {
      if (timed.due > now) return false;
      due.push_back(std::move(timed.job));
      return true;
    });
  }
  for (SdkWorker::Job& job : due) worker_->Post(std::move(job));
}

void AdDelivery::Stop() {
  worker_->WaitUntilIdle();
  const std::lock_guard lock(mutex_);
  pending_.clear();
}

}  // namespace engine
