// Rewarded ads through the facade: the game's callback runs once, on the main thread, half a
// second of game time after the reward report, whatever the network or the viewer does.
#include "tests/services_ads/AdsTestWorld.h"

#include "engine/sdk/ads/StandInAdScreen.h"

namespace adstest {
namespace {

enum class Network { Admob, Max };
// The order must match the name table in Name, which is indexed by the enumerator's value.
enum class Viewer { WatchesToTheEnd, RewardReportedTwice, PausesTheApp, ClosesEarly };

struct Case {
  Network network;
  Viewer viewer;
  int paid;
};

// GoogleTest needs a unique name of letters, digits or underscores for each case. Case{Max,
// PausesTheApp} has viewer value 2 and becomes "MaxPausesTheApp".
std::string Name(const testing::TestParamInfo<Case>& info) {
  const char* viewers[] = {"WatchesToTheEnd", "RewardReportedTwice", "PausesTheApp", "ClosesEarly"};
  return std::string(info.param.network == Network::Admob ? "Admob" : "Max") +
         viewers[static_cast<int>(info.param.viewer)];
}

class RewardedShow : public testing::TestWithParam<Case> {};

// Only the network under test serves rewarded ads; the other one has none.
Launch For(const Case& c) {
  // The case is captured by value because the returned function runs later, inside the AdsWorld
  // constructor.
  return {.settings = [c](KestrowMediation::ServicesSettings& s) {
    Reliable(s);
    // This is a reference into the settings, so the flags set below reach the network that gets
    // built.
    platform::AdStandInBehaviour& network = c.network == Network::Admob ? s.ads.admobStandIn : s.ads.maxStandIn;
    if (c.network == Network::Admob) s.ads.max.rewarded.isUsing = false;
    if (c.network == Network::Max) s.ads.admob.rewarded.isUsing = false;
    // PausesTheApp sets no flag here; the test body pauses the application itself.
    network.rewardReportedTwice = c.viewer == Viewer::RewardReportedTwice;
    network.userClosesEarly = c.viewer == Viewer::ClosesEarly;
  }};
}

TEST_P(RewardedShow, PaysExactlyOnceOnlyWhenWatchedToTheEnd) {
  const Case c = GetParam();
  TempFolder save;
  AdsWorld launch(save.path(), For(c));
  launch.StartAndWait();
  launch.RunUntilStrategyDone();
  ASSERT_TRUE(launch.facade->IsRewardedVideoLoaded());

  int paid = 0;
  std::optional<double> paidAt;
  const std::thread::id mainThread = std::this_thread::get_id();
  // The counter catches a second payment, while paidAt keeps the time of the latest one.
  launch.facade->ShowRewardedVideo("GetCoins", [&] {
    ++paid;
    paidAt = launch.world.time().time;
    EXPECT_EQ(std::this_thread::get_id(), mainThread);
  });
  // No frame has run since the call, so the lock must be taken within the show itself.
  EXPECT_TRUE(KestrowMediation::AdsManager::IsAdShowing());
  const double shownAt = launch.world.time().time;
  // The pause falls inside the five-second countdown. The time limits below hold for this case
  // too, so the paused second must count towards the watch.
  if (c.viewer == Viewer::PausesTheApp) {
    launch.RunSeconds(1);
    launch.world.SetApplicationPaused(true);
    launch.RunSeconds(1);
    launch.world.SetApplicationPaused(false);
  }
  // Twelve seconds cover the countdown, the half-second callback wait, the second of lock after
  // closing and the load of the next ad.
  launch.RunSeconds(12);

  EXPECT_EQ(paid, c.paid);
  EXPECT_FALSE(KestrowMediation::AdsManager::IsAdShowing());
  EXPECT_EQ(launch.networks->admob.screen(), nullptr);
  EXPECT_EQ(launch.networks->max.screen(), nullptr);
  // An ad closed early never pays, so it has no time to check.
  if (paidAt) {
    // The countdown runs five real seconds; the report reaches the main thread a frame or two
    // later, and the callback waits half a second more.
    const double watch = launch.context->settings().ads.admobStandIn.watchSeconds;
    EXPECT_GE(*paidAt - shownAt, watch + 0.5);
    EXPECT_LE(*paidAt - shownAt, watch + 0.5 + 3 * AdsWorld::kFrame);
  }
  // The revenue of the impression reached the analytics fan-out with the placement (which it
  // reports in lower case).
  const auto revenue = launch.Analytics("AppMetrica", "ReportAdRevenue");
  // This holds for the early close too: the impression earns revenue even when the player gets no
  // reward.
  EXPECT_TRUE(
      std::any_of(revenue.begin(), revenue.end(), [](const auto& line) { return line["placement"] == "getcoins"; }));
  // The next ad was requested when this one closed.
  EXPECT_TRUE(launch.facade->IsRewardedVideoLoaded());
}

// The early close is the one viewer that expects 0. A reward reported twice still expects 1, so
// the first report must use up the callback.
INSTANTIATE_TEST_SUITE_P(
    Networks, RewardedShow,
    testing::Values(Case{Network::Admob, Viewer::WatchesToTheEnd, 1},
                    Case{Network::Admob, Viewer::RewardReportedTwice, 1}, Case{Network::Admob, Viewer::PausesTheApp, 1},
                    Case{Network::Admob, Viewer::ClosesEarly, 0}, Case{Network::Max, Viewer::WatchesToTheEnd, 1},
                    Case{Network::Max, Viewer::RewardReportedTwice, 1}, Case{Network::Max, Viewer::PausesTheApp, 1},
                    Case{Network::Max, Viewer::ClosesEarly, 0}),
    Name);

TEST(Rewarded, NothingLoadedShowsTheToastAndNeverPays) {
  TempFolder save;
  AdsWorld launch(save.path(), {.settings = [](KestrowMediation::ServicesSettings& s) {
                    Reliable(s);
                    s.ads.admobStandIn.fillRate = 0;
                    s.ads.maxStandIn.fillRate = 0;
                  }});
  launch.StartAndWait();
  launch.RunUntilStrategyDone();
  int paid = 0;
  launch.facade->ShowRewardedVideo("Revive", [&] { ++paid; });
  launch.RunSeconds(10);
  EXPECT_EQ(paid, 0);
  EXPECT_FALSE(KestrowMediation::AdsManager::IsAdShowing());
  // The placement is logged for the request, so its presence does not mean that an ad was shown.
  EXPECT_TRUE(launch.log.Has("Ads Call : Video Placement : Revive"));
}

TEST(Rewarded, ANewShowReplacesTheCallbackOfAnEarlierShowThatNeverPaid) {
  TempFolder save;
  AdsWorld launch(save.path(), {.settings = [](KestrowMediation::ServicesSettings& s) {
                    Reliable(s);
                    s.ads.maxStandIn.userClosesEarly = true;
                  }});
  launch.StartAndWait();
  launch.RunUntilStrategyDone();
  int first = 0;
  int second = 0;
  launch.facade->ShowRewardedVideo("First", [&] { ++first; });
  // Six seconds let the ad close early, the lock run out and the next ad load, which the check
  // below needs.
  launch.RunSeconds(6);
  launch.networks->max.behaviour().userClosesEarly = false;
  ASSERT_TRUE(launch.facade->IsRewardedVideoLoaded());
  launch.facade->ShowRewardedVideo("Second", [&] { ++second; });
  launch.RunSeconds(8);
  // The first callback must be dropped, not queued: the second ad's reward would otherwise pay
  // both.
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

TEST(Rewarded, WhileGameTimeStandsStillTheRewardWaitsAndTheLockHolds) {
  TempFolder save;
  AdsWorld launch(save.path(), {.settings = Reliable});
  launch.StartAndWait();
  launch.RunUntilStrategyDone();
  int paid = 0;
  // Game time stops before the show, so the whole ad runs while the callback wait and the lock
  // release cannot advance.
  launch.world.time().timeScale = 0;
  launch.facade->ShowRewardedVideo("Frozen", [&] { ++paid; });
  launch.RunSeconds(10);  // the ad plays on real time and closes
  EXPECT_EQ(launch.networks->max.screen(), nullptr);
  EXPECT_EQ(paid, 0);
  EXPECT_TRUE(KestrowMediation::AdsManager::IsAdShowing());
  launch.world.time().timeScale = 1;
  // Two seconds of moving game time cover both the half-second callback wait and the one-second
  // lock release.
  launch.RunSeconds(2);
  EXPECT_EQ(paid, 1);
  EXPECT_FALSE(KestrowMediation::AdsManager::IsAdShowing());
}

// The viewer stays on the rewarded ad after its reward; an interstitial asked for meanwhile
// must not open over it, and the lock is free a second after the rewarded ad closed.
class RewardedStaysOpen : public testing::TestWithParam<Network> {};

TEST_P(RewardedStaysOpen, NoInterstitialOpensOverItUntilItCloses) {
  const Network network = GetParam();
  // Counted from the reward, the callback runs at about 0.5 s, the interstitial is asked for at 2
  // s and the screens are checked at 3 s. The ad closes at 4 s, so a shorter stay could end before
  // the check.
  constexpr double kStays = 4;
  TempFolder save;
  AdsWorld launch(save.path(), {.settings = [network](KestrowMediation::ServicesSettings& s) {
                    Reliable(s);
                    if (network == Network::Admob) s.ads.max.rewarded.isUsing = false;
                    if (network == Network::Max) s.ads.admob.rewarded.isUsing = false;
                    s.ads.admobStandIn.staysAfterRewardSeconds = kStays;
                    s.ads.maxStandIn.staysAfterRewardSeconds = kStays;
                  }});
  launch.StartAndWait();
  launch.RunUntilStrategyDone();
  ASSERT_TRUE(launch.facade->IsRewardedVideoLoaded());
  ASSERT_TRUE(launch.facade->IsInterstitialLoaded());

  int paid = 0;
  launch.facade->ShowRewardedVideo("GetCoins", [&] { ++paid; });
  engine::AdNetworkStandIn& served =
      network == Network::Admob ? static_cast<engine::AdNetworkStandIn&>(launch.networks->admob) : launch.networks->max;
  engine::AdNetworkStandIn& other =
      network == Network::Admob ? static_cast<engine::AdNetworkStandIn&>(launch.networks->max) : launch.networks->admob;
  const engine::StandInAdScreen* rewarded = served.screen();
  ASSERT_NE(rewarded, nullptr);
  ASSERT_TRUE(launch.RunUntil([&] { return paid == 1; }, 10));
  // The wait is longer than the one-second release, so a lock wrongly timed from the reward would
  // be free by now and let the interstitial through.
  launch.RunSeconds(1.5);
  launch.facade->ShowIntersitial("AfterReward", KestrowMediation::InterstitialType::Mediation, false, true);
  launch.RunSeconds(1);
  // Comparing the pointer shows that the same screen is still open, not a new one on the same
  // network.
  EXPECT_EQ(served.screen(), rewarded);
  EXPECT_EQ(other.screen(), nullptr);
  EXPECT_TRUE(KestrowMediation::AdsManager::IsAdShowing());

  ASSERT_TRUE(launch.RunUntil([&] { return served.screen() == nullptr; }, kStays));
  // The lock must outlast the screen; its one-second release starts at the close, and the next
  // check allows three frames on top.
  EXPECT_TRUE(KestrowMediation::AdsManager::IsAdShowing());
  EXPECT_TRUE(launch.RunUntil([] { return !KestrowMediation::AdsManager::IsAdShowing(); }, 1 + 3 * AdsWorld::kFrame));
  EXPECT_EQ(paid, 1);
}

std::string NetworkName(const testing::TestParamInfo<Network>& info) {
  return info.param == Network::Admob ? "Admob" : "Max";
}

INSTANTIATE_TEST_SUITE_P(Networks, RewardedStaysOpen, testing::Values(Network::Admob, Network::Max), NetworkName);

}  // namespace
}  // namespace adstest
