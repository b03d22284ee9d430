// The timed loop of the renderer benchmarks: one frame per iteration, the GPU drained before and
// after so that no queued work leaks in or escapes, reported as frames per second, processor time
// per frame over all threads (cpu_ms), heap allocations per frame and the spread of frame times.
#pragma once

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <chrono>
#include <cstdint>
#include <ctime>

#include "support/AllocationCounter.h"
#include "support/FrameTimes.h"

namespace bench {

template <typename Frame>
void RunTimedGlFrames(benchmark::State& state, Frame&& frame) {
  glFinish();
  FrameTimes times;
  const std::clock_t processorStart = std::clock();
  const AllocationScope allocations;
  std::int64_t frames = 0;
  auto last = std::chrono::steady_clock::now();
  for (auto _ : state) {
    frame();
    const auto now = std::chrono::steady_clock::now();
    times.Add(now - last);
    last = now;
    ++frames;
  }
  glFinish();
  const double processorMillis = 1000.0 * static_cast<double>(std::clock() - processorStart) / CLOCKS_PER_SEC;
  state.counters["cpu_ms"] = processorMillis / static_cast<double>(frames);
  state.counters["fps"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
  state.counters["allocs/frame"] = static_cast<double>(allocations.Count()) / static_cast<double>(frames);
  times.Report(state);
}

}  // namespace bench
