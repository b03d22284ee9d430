// The thread of a stand-in kit: runs its jobs one after another, away from the main thread, as
// a vendor's kit answers from its own threads. Tests wait for it to go idle to keep frames
// deterministic. Jobs are queued in one list and run from another, swapped when the running one
// is done, so that both keep their capacity from batch to batch.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class SdkWorker {
 public:
  using Job = std::function<void()>;

  SdkWorker();
  ~SdkWorker();  // runs the jobs still queued, then joins
  SdkWorker(const SdkWorker&) = delete;
  SdkWorker& operator=(const SdkWorker&) = delete;

  void Post(Job job);
  // Blocks until every job posted so far has finished.
  void WaitUntilIdle();

 private:
  void Run();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::vector<Job> jobs_;     // posted, not yet taken
  std::vector<Job> running_;  // the batch being run, on the thread
  bool busy_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace engine
