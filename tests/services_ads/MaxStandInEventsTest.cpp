// What the MAX-like stand-in's events tell of their ad: the unit's own info on every event, no
// revenue on a load, and on every event of an impression that impression's revenue, whichever
// impression of which unit came before (the info is kept per unit and filled per impression).
#include "tests/services_ads/AdsTestWorld.h"

#include <mutex>
#include <string>
#include <vector>

#include "engine/sdk/ads/MaxStandIn.h"

namespace adstest {
namespace {

struct Heard {
  std::string event;
  std::string unit;
  platform::MaxAdInfo info;
};

class Recorder {
 public:
  // One factory serves the events that share a signature, each closure carrying its own event
  // name. The reward event has an extra argument and needs its own closure. Failure events stay
  // empty, so a failed load or show appears as a missing entry in the expected list.
  platform::MaxFullScreenEvents Events() {
    const auto note = [this](const char* event) {
      return [this, event](const std::string& unit, const platform::MaxAdInfo& info) { Note(event, unit, info); };
    };
    return {.OnAdLoadedEvent = note("loaded"),
            .OnAdLoadFailedEvent = {},
            .OnAdDisplayedEvent = note("displayed"),
            .OnAdDisplayFailedEvent = {},
            .OnAdHiddenEvent = note("hidden"),
            .OnAdRevenuePaidEvent = note("paid"),
            .OnAdReceivedRewardEvent = [this](const std::string& unit, const platform::AdReward&,
                                              const platform::MaxAdInfo& info) { Note("reward", unit, info); }};
  }
  // Swapping the list out under the lock takes the events of one impression and leaves an empty
  // list for the next, so no event is counted twice.
  std::vector<Heard> TakeHeard() {
    const std::lock_guard lock(mutex_);
    return std::exchange(heard_, {});
  }

 private:
  void Note(const char* event, const std::string& unit, const platform::MaxAdInfo& info) {
    const std::lock_guard lock(mutex_);
    heard_.push_back({event, unit, info});
  }

  std::mutex mutex_;  // events come on the network's thread
  std::vector<Heard> heard_;
};

TEST(MaxStandInEvents, EachEventTellsItsUnitAndEachImpressionItsOwnRevenue) {
  TempFolder save;
  AdsWorld launch(save.path(), {.settings = Reliable});
  engine::MaxStandIn& max = launch.networks->max;
  Recorder recorder;
  // One recorder listens to both formats, so the list keeps the order of arrival across them.
  max.SetInterstitialEvents(recorder.Events());
  max.SetRewardedEvents(recorder.Events());

  struct Impression {
    std::string unit;
    bool rewarded;
  };
  // The first unit returns after a rewarded impression of another unit, so values left over from
  // either would show up. Short names follow long ones for the same reason: leftover text would
  // fail the comparisons.
  const std::vector<Impression> impressions = {
      {"interstitial-unit-with-a-long-name", false},
      {"r", true},
      {"interstitial-unit-with-a-long-name", false},
      {"i2", false},
  };
  for (const Impression& impression : impressions) {
    SCOPED_TRACE(impression.unit);
    const std::string format = impression.rewarded ? "REWARDED" : "INTER";
    if (impression.rewarded) {
      max.LoadRewardedAd(impression.unit);
    } else {
      max.LoadInterstitial(impression.unit);
    }
    ASSERT_TRUE(launch.RunUntil([&] { return max.IsInterstitialReady(impression.unit); }, 10));
    if (impression.rewarded) {
      max.ShowRewardedAd(impression.unit);
    } else {
      max.ShowInterstitial(impression.unit);
    }
    // The screen is gone only when the scripted viewer has closed the ad, so the events up to the
    // reward have been raised by then.
    ASSERT_TRUE(launch.RunUntil([&] { return max.screen() == nullptr; }, 60));
    launch.Frame();  // the hidden event, raised as the screen closed

    const std::vector<Heard> heard = recorder.TakeHeard();
    std::vector<std::string> events;
    for (const Heard& h : heard) events.push_back(h.event);
    const std::vector<std::string> expected =
        impression.rewarded ? std::vector<std::string>{"loaded", "displayed", "paid", "reward", "hidden"}
                            : std::vector<std::string>{"loaded", "displayed", "paid", "hidden"};
    // This has to stop the test on a mismatch, because the checks below index heard[0] and
    // heard[1] and rely on this order.
    ASSERT_EQ(events, expected);
    for (const Heard& h : heard) {
      SCOPED_TRACE(h.event);
      EXPECT_EQ(h.unit, impression.unit);
      EXPECT_EQ(h.info.adUnitIdentifier, impression.unit);
      EXPECT_EQ(h.info.networkPlacement, impression.unit);
      EXPECT_EQ(h.info.adFormat, format);
      EXPECT_EQ(h.info.networkName, "Stand-In Network");
      EXPECT_EQ(h.info.revenuePrecision, "estimated");
    }
    EXPECT_EQ(heard[0].info.revenue, 0);
    // The displayed event sets the reference amount. The loop then starts at 2 and covers paid and
    // hidden, with reward between them for a rewarded ad. Exact equality is right because one
    // impression has a single amount, passed along unchanged.
    const double revenue = heard[1].info.revenue;
    EXPECT_GT(revenue, 0);
    for (std::size_t i = 2; i < heard.size(); ++i) EXPECT_EQ(heard[i].info.revenue, revenue) << heard[i].event;
  }
}

}  // namespace
}  // namespace adstest
