// The spread of frame times over a benchmark run, in milliseconds: median, 95th percentile and
// worst, reported as counters. Room is made before the timed loop so that adding does not allocate.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <vector>

namespace bench {

class FrameTimes {
 public:
  FrameTimes() { millis_.reserve(1 << 16); }
  void Add(std::chrono::steady_clock::duration frame) {
    if (millis_.size() < millis_.capacity())
      millis_.push_back(std::chrono::duration<double, std::milli>(frame).count());
  }
  void Report(benchmark::State& state) {
    if (millis_.empty()) return;
    std::sort(millis_.begin(), millis_.end());
    const auto at = [&](double share) { return millis_[static_cast<std::size_t>(share * (millis_.size() - 1))]; };
    state.counters["p50_ms"] = at(0.5);
    state.counters["p95_ms"] = at(0.95);
    state.counters["max_ms"] = millis_.back();
  }

 private:
  std::vector<double> millis_;
};

}  // namespace bench
