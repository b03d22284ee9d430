// Worlds stepping ragdolls on several threads at once, for the thread sanitizer: Bullet's memory
// is one process-wide allocator, recycled per thread, and each world must still step exactly as a
// world alone does, also when it is made on one thread, stepped on another and ended on the first.
#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

#include "engine/physics/InstallPhysics.h"
#include "physics/KnockdownScenario.h"

namespace physics_test {
namespace {

using Falls = std::vector<std::vector<BonePose>>;

constexpr int kKnocks = 3;

Falls KnockDownInANewWorld() {
  platform::World world;
  engine::InstallPhysics(world);
  return KnockdownScenario(world).KnockDown(kKnocks);
}

TEST(PhysicsThreads, WorldsOnThreadsStepAsAWorldAlone) {
  const Falls alone = KnockDownInANewWorld();
  constexpr int kThreads = 4;
  constexpr int kWorldsPerThread = 2;
  std::vector<std::vector<Falls>> results(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&results, t] {
      for (int w = 0; w < kWorldsPerThread; ++w) results[t].push_back(KnockDownInANewWorld());
    });
  }
  for (auto& thread : threads) thread.join();
  for (int t = 0; t < kThreads; ++t) {
    for (int w = 0; w < kWorldsPerThread; ++w) EXPECT_EQ(results[t][w], alone) << "thread " << t << ", world " << w;
  }
}

TEST(PhysicsThreads, AWorldSteppedOnAnotherThreadStepsTheSame) {
  const Falls alone = KnockDownInANewWorld();
  auto world = std::make_unique<platform::World>();
  engine::InstallPhysics(*world);
  KnockdownScenario scenario(*world);
  Falls falls;
  std::thread([&] { falls = scenario.KnockDown(kKnocks); }).join();
  EXPECT_EQ(falls, alone);
  world.reset();  // its blocks, taken on the other thread, are freed here
  EXPECT_EQ(KnockDownInANewWorld(), alone);
}

}  // namespace
}  // namespace physics_test
