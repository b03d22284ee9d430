// Wait predicates that own what they capture: the routine keeps its own copy while it waits and
// releases it when the wait ends, so nothing is freed twice or kept alive.
#include <gtest/gtest.h>

#include <memory>

#include "platform/object/Component.h"
#include "platform/runtime/World.h"

namespace {

using namespace platform;

struct Waiter : Component {
  bool done = false;
  Routine UntilThree(std::shared_ptr<int> counter) {
    const auto reachedThree = [counter] { return *counter == 3; };
    co_await WaitUntil{reachedThree};
    done = true;
  }
};

TEST(RoutineCapture, OwningPredicateLivesUntilTheWaitEndsAndIsReleasedOnce) {
  World world;
  auto& waiter = world.CreateGameObject("waiter").AddComponent<Waiter>();
  auto counter = std::make_shared<int>(0);
  waiter.StartCoroutine(waiter.UntilThree(counter));
  for (int i = 1; i <= 2; ++i) {
    *counter = i;
    world.RunFrame(0.02f);
  }
  EXPECT_FALSE(waiter.done);
  EXPECT_GT(counter.use_count(), 1) << "the waiting routine still holds its copy";
  *counter = 3;
  world.RunFrame(0.02f);
  EXPECT_TRUE(waiter.done);
  EXPECT_EQ(counter.use_count(), 1);
}

TEST(RoutineCapture, StoppingAWaitingRoutineReleasesItsPredicate) {
  World world;
  auto& waiter = world.CreateGameObject("waiter").AddComponent<Waiter>();
  auto counter = std::make_shared<int>(0);
  RoutineHandle handle = waiter.StartCoroutine(waiter.UntilThree(counter));
  world.RunFrame(0.02f);
  waiter.StopCoroutine(handle);
  EXPECT_EQ(counter.use_count(), 1);
}

}  // namespace
