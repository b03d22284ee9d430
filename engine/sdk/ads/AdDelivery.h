// When and on which thread a stand-in ad network answers: jobs wait for a number of seconds of
// the world's real time (so headless runs stay deterministic), then run on the network's own
// thread, one after another. The world's end of frame hands the due jobs over.
#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "engine/sdk/SdkWorker.h"
#include "platform/time/Time.h"

namespace engine {

class AdDelivery {
 public:
  explicit AdDelivery(const platform::Time& time) : time_(time) {}

  // Main thread: runs `job` on the network's thread once `realSeconds` have passed.
  void After(double realSeconds, SdkWorker::Job job);
  // Main thread, each end of frame.
  void ReleaseDue();
  // Blocks until every job handed over so far has run.
  void WaitUntilIdle() { worker_->WaitUntilIdle(); }
  // Runs the jobs already handed over, then ends the thread; the owner calls it before the state
  // its jobs touch goes away. Jobs still waiting for their time are dropped.
  void Stop();

 private:
  struct Timed {
    double due;
    SdkWorker::Job job;
  };

  const platform::Time& time_;
  std::mutex mutex_;
  std::vector<Timed> pending_;       // in order of scheduling; released in that order when due
  std::vector<SdkWorker::Job> due_;  // ReleaseDue's, kept with its capacity (main thread)
  std::unique_ptr<SdkWorker> worker_ = std::make_unique<SdkWorker>();
};

}  // namespace engine
