// Frame cost of the runtime itself: an empty scene, many updating components, and many waiting
// routines. Each reports the heap allocations of a steady-state frame, which should be none.
#include <benchmark/benchmark.h>

#include "platform/object/Component.h"
#include "platform/runtime/World.h"
#include "support/AllocationCounter.h"

namespace {

using namespace platform;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kWarmUpFrames = 120;
constexpr int kCountedFrames = 600;

// Runs the timed frames, then counts the allocations of further frames, outside the timing.
void RunFrames(benchmark::State& state, World& world) {
  for (int i = 0; i < kWarmUpFrames; ++i) world.RunFrame(kFrame);
  for (auto _ : state) world.RunFrame(kFrame);
  const bench::AllocationScope allocations;
  for (int i = 0; i < kCountedFrames; ++i) world.RunFrame(kFrame);
  state.counters["allocs_per_frame"] = static_cast<double>(allocations.Count()) / kCountedFrames;
}

void EmptySceneFrame(benchmark::State& state) {
  World world;
  RunFrames(state, world);
}
BENCHMARK(EmptySceneFrame);

// A typical small per-frame behaviour: reads the clock, moves its object.
class Drifter : public Component {
 protected:
  void Update() override { transform().Translate({0, 0, world().time().deltaTime}); }
};

void ActiveComponentsFrame(benchmark::State& state) {
  World world;
  for (int i = 0; i < 1000; ++i) world.CreateGameObject("drifter").AddComponent<Drifter>();
  RunFrames(state, world);
}
BENCHMARK(ActiveComponentsFrame);

// Half the routines wait game seconds in a loop, half wait for a condition on a shared counter.
class Waiter : public Component {
 public:
  void BeginSeconds(float seconds) { StartCoroutine(WaitSeconds(seconds)); }
  void BeginCondition(const long long& frame, int period) { StartCoroutine(WaitFor(frame, period)); }
  int wakes = 0;

 private:
  Routine WaitSeconds(float seconds) {
    for (;;) {
      co_await WaitForSeconds{seconds};
      ++wakes;
    }
  }
  Routine WaitFor(const long long& frame, int period) {
    for (;;) {
      co_await WaitUntil{[&] { return frame % period == 0; }};
      ++wakes;
    }
  }
};

void WaitingRoutinesFrame(benchmark::State& state) {
  World world;
  for (int i = 0; i < 200; ++i) {
    Waiter& waiter = world.CreateGameObject("waiter").AddComponent<Waiter>();
    if (i % 2 == 0) {
      waiter.BeginSeconds(world.random().Range(0.05f, 0.5f));
    } else {
      waiter.BeginCondition(world.time().frameCount, 2 + i % 7);
    }
  }
  RunFrames(state, world);
}
BENCHMARK(WaitingRoutinesFrame);

}  // namespace
