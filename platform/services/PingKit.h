// A reachability probe of one address, as the engine's ping: it starts at once and runs off the
// main thread; the main thread polls isDone and time. A probe that fails finishes with time -1.
#pragma once

#include <atomic>
#include <memory>
#include <string_view>

namespace platform {

class Ping {
 public:
  bool isDone() const { return done_.load(std::memory_order_acquire); }
  // Round-trip milliseconds once done; -1 while running or when the probe failed.
  int time() const { return isDone() ? timeMs_.load(std::memory_order_relaxed) : -1; }

  // For the probe's own thread.
  void Finish(int timeMs) {
    timeMs_.store(timeMs, std::memory_order_relaxed);
    done_.store(true, std::memory_order_release);
  }

 private:
  std::atomic<bool> done_{false};
  std::atomic<int> timeMs_{-1};
};

class PingKit {
 public:
  virtual ~PingKit() = default;

  // `address` is a numeric IPv4 or IPv6 address.
  virtual std::shared_ptr<const Ping> StartPing(std::string_view address) = 0;
};

}  // namespace platform
