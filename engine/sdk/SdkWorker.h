// The thread of a stand-in kit: runs its jobs one after another, away from the main thread, as
// a vendor's kit answers from its own threads. Tests wait for it to go idle to keep frames
// deterministic.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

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
  std::deque<Job> jobs_;
  bool busy_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace engine
