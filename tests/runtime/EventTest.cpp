// Typed events: subscription and removal, including from inside the callbacks being invoked.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/core/Event.h"

using platform::Event;
using platform::SubscriptionId;
using ::testing::ElementsAre;

namespace {

TEST(Event, CallsSubscribersInOrderWithTheArgument) {
  Event<int> event;
  std::vector<std::string> calls;
  event.Subscribe([&](int v) { calls.push_back(std::string("a").append(std::to_string(v))); });
  const SubscriptionId b = event.Subscribe([&](int v) { calls.push_back(std::string("b").append(std::to_string(v))); });
  event.Invoke(1);
  event.Unsubscribe(b);
  event.Invoke(2);
  EXPECT_THAT(calls, ElementsAre("a1", "b1", "a2"));
  EXPECT_EQ(event.SubscriberCount(), 1u);
}

TEST(Event, UnsubscribingDuringInvokeSkipsTheRemovedFromThenOn) {
  Event<> event;
  std::vector<std::string> calls;
  // The callbacks capture both ids by reference, because the ids are known only after Subscribe
  // has returned. They are read when the event is invoked, by which time both are set.
  SubscriptionId self = 0, later = 0;
  self = event.Subscribe([&] {
    calls.push_back("self");
    event.Unsubscribe(self);
    event.Unsubscribe(later);
  });
  event.Subscribe([&] { calls.push_back("middle"); });
  later = event.Subscribe([&] { calls.push_back("later"); });
  event.Invoke();
  event.Invoke();
  // The first Invoke calls self, which removes itself and later before later's turn, and then
  // middle. The second calls middle alone.
  EXPECT_THAT(calls, ElementsAre("self", "middle", "middle"));
}

TEST(Event, SubscribingDuringInvokeTakesEffectOnTheNextInvoke) {
  Event<> event;
  std::vector<std::string> calls;
  // A large capture lives in the callback's own storage; growing the list under a running
  // callback would move it away while it runs.
  std::array<std::string, 4> padding{"p", "q", "r", "s"};
  event.Subscribe([&, padding] {
    for (int i = 0; i < 64; ++i) event.Subscribe([&] { calls.push_back("added"); });
    calls.push_back(padding[0] + padding[3]);
  });
  event.Invoke();
  EXPECT_THAT(calls, ElementsAre("ps"));
  calls.clear();
  event.Invoke();
  EXPECT_EQ(calls.size(), 65u);
  EXPECT_EQ(calls.front(), "ps");
  // The first Invoke adds 64 callbacks without calling them. The second calls those 65 and adds 64
  // more, so 1 + 64 + 64 = 129 are subscribed.
  EXPECT_EQ(event.SubscriberCount(), 129u);
}

TEST(Event, AnAdditionRemovedBeforeTheInvokeEndsIsNeverCalled) {
  Event<> event;
  int added = 0;
  event.Subscribe([&] {
    // The id is valid at once, even though the addition waits for the running Invoke to end, so
    // Unsubscribe must also find additions that are still waiting.
    const SubscriptionId id = event.Subscribe([&] { ++added; });
    event.Unsubscribe(id);
  });
  event.Invoke();
  event.Invoke();
  EXPECT_EQ(added, 0);
  EXPECT_EQ(event.SubscriberCount(), 1u);
}

TEST(Event, ReentrantInvokeAndClear) {
  Event<int> event;
  std::vector<int> calls;
  event.Subscribe([&](int depth) {
    calls.push_back(depth);
    // The depth test stops the recursion after one nested call.
    if (depth == 0) event.Invoke(1);
  });
  event.Subscribe([&](int depth) {
    calls.push_back(10 + depth);
    if (depth == 0) event.Clear();
  });
  event.Subscribe([&](int depth) { calls.push_back(20 + depth); });
  event.Invoke(0);
  // The nested Invoke(1) runs to its end first, giving 1, 11 and 21. The outer one then goes on
  // with 10, and its Clear keeps the third callback from adding 20.
  EXPECT_THAT(calls, ElementsAre(0, 1, 11, 21, 10));
  EXPECT_EQ(event.SubscriberCount(), 0u);
}

}  // namespace
