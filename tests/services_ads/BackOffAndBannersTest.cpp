// Failed loads come back with the capped back-off (AdMob never resets it, MAX resets it on a
// fill), and banners go where the game asks, preferring MAX, hidden until shown.
#include "tests/services_ads/AdsTestWorld.h"

#include "engine/sdk/ads/StandInBanner.h"
#include "platform/ui/RectTransform.h"
#include "services/admob/AdMobManager.h"

namespace adstest {
namespace {

using KestrowMediation::BannerPosition;
using KestrowMediation::BannerType;

// Request times of one ad unit, in order.
std::vector<double> LoadTimes(const engine::AdNetworkStandIn& network, const std::string& adUnitId) {
  // The comparison is per unit because a network's list holds the requests of its other formats
  // too, and their times would break up the gaps.
  std::vector<double> times;
  for (const auto& load : network.loads()) {
    if (load.adUnitId == adUnitId) times.push_back(load.realTime);
  }
  return times;
}

// Each delay is compared with the gap between two neighbouring requests, so n delays need at least
// n + 1 times; later times are ignored. With delays {2, 4}, only times[0] to times[2] are read. A
// failed size check leaves this helper, not the calling test.
void ExpectGaps(const std::vector<double>& times, const std::vector<double>& delays) {
  ASSERT_GE(times.size(), delays.size() + 1);
  for (std::size_t i = 0; i < delays.size(); ++i) {
    const double gap = times[i + 1] - times[i];
    // The answer reaches the main thread a frame after the request, then the retry waits.
    EXPECT_GE(gap, delays[i]) << "retry " << i + 1;
    EXPECT_LE(gap, delays[i] + 3 * AdsWorld::kFrame) << "retry " << i + 1;
  }
}

// Reliable runs first because it sets the fill rate to 1 and the latency to 0.25 s; the zeros
// after it must win. Without latency a gap is the back-off plus a few frames, which is what
// ExpectGaps allows.
Launch NeverFills() {
  return {.settings = [](KestrowMediation::ServicesSettings& s) {
    Reliable(s);
    s.ads.admobStandIn.fillRate = 0;
    s.ads.maxStandIn.fillRate = 0;
    s.ads.admobStandIn.latencySeconds = 0;
    s.ads.maxStandIn.latencySeconds = 0;
  }};
}

TEST(BackOff, AdmobRetriesDoubleUpToSixtyFourSeconds) {
  TempFolder save;
  AdsWorld launch(save.path(), NeverFills());
  launch.StartAndWait();
  // The eight waits add up to 254 s; the last ten seconds take in the frames lost between each
  // answer and its retry.
  launch.RunSeconds(2 + 4 + 8 + 16 + 32 + 64 + 64 + 64 + 10);
  const std::string& unit = launch.context->settings().ads.admobTestIdentifiers.rewarded;
  // Eight gaps need the first request and eight retries. The repeated 64 proves that the wait
  // stays at the cap instead of going on to 128.
  ExpectGaps(LoadTimes(launch.networks->admob, unit), {2, 4, 8, 16, 32, 64, 64, 64});
}

TEST(BackOff, MaxStartsAgainFromTwoSecondsAfterAFill) {
  TempFolder save;
  AdsWorld launch(save.path(), NeverFills());
  launch.StartAndWait();
  const std::string& unit = launch.context->settings().ads.max.interstitial.adUnitId;
  launch.RunUntil([&] { return LoadTimes(launch.networks->max, unit).size() == 3; });
  // The first three requests have failed, with waits of 2, 4 and 8 s. The fourth therefore fills
  // about 8 s from here, within the 20 s limit.
  launch.networks->max.behaviour().fillRate = 1;
  ASSERT_TRUE(launch.RunUntil([&] { return launch.facade->IsInterstitialLoaded(); }, 20));
  // This must come before the show: closing the ad sends the fifth request, and that one has to
  // fail for a retry to follow.
  launch.networks->max.behaviour().fillRate = 0;
  launch.facade->ShowIntersitial("Retry", KestrowMediation::InterstitialType::Mediation, false, true);
  // Closing the ad requests the next one, which fails; its retry waits 2 s, not 16.
  launch.RunUntil([&] { return LoadTimes(launch.networks->max, unit).size() == 6; }, 30);
  const std::vector<double> times = LoadTimes(launch.networks->max, unit);
  ASSERT_EQ(times.size(), 6u);
  ExpectGaps(times, {2, 4});
  // Index 4 is the request made on closing and index 5 its retry. The gap before index 4 contains
  // the time spent watching the ad, so it is not compared.
  ExpectGaps({times[4], times[5]}, {2});
}

// Where a visible banner sits: its pivot, which the stand-ins put on the screen's anchor point.
std::vector<platform::Vec2> VisibleBanners(const AdsWorld& launch) {
  std::vector<platform::Vec2> placed;
  for (const engine::StandInBanner* banner : launch.world.FindObjectsOfType<engine::StandInBanner>()) {
    if (banner->visible()) placed.push_back(banner->placedAnchor());
  }
  return placed;
}

TEST(Banners, BothWithOnlyAdmobLoadedPutsTheBannerBelowAndTheMrecAbove) {
  TempFolder save;
  AdsWorld launch(save.path(), {.settings = [](KestrowMediation::ServicesSettings& s) {
                    Reliable(s);
                    // With MAX empty, both banner shapes have to come from AdMob.
                    s.ads.maxStandIn.fillRate = 0;
                  }});
  launch.StartAndWait();
  launch.RunUntilStrategyDone();
  EXPECT_TRUE(VisibleBanners(launch).empty());  // loaded banners stay hidden until shown
  launch.facade->ShowBanner(BannerType::Both, BannerPosition::BottomCenter, BannerPosition::TopCenter);
  EXPECT_TRUE(launch.log.Has("Ads Call : Admob Banner : True : Position : Bottom"));
  EXPECT_TRUE(launch.log.Has("Ads Call : Admob SqaureBanner : True : Position : Top"));
  const std::vector<platform::Vec2> placed = VisibleBanners(launch);
  ASSERT_EQ(placed.size(), 2u);
  // The order in which the world finds banners is not part of the test, so each place is searched
  // for. Here y = 0 is the bottom edge and y = 1 the top.
  EXPECT_NE(std::find(placed.begin(), placed.end(), platform::Vec2(0.5f, 0)), placed.end());
  EXPECT_NE(std::find(placed.begin(), placed.end(), platform::Vec2(0.5f, 1)), placed.end());

  launch.facade->ShowBanner(BannerType::NONE, BannerPosition::BottomCenter, BannerPosition::TopCenter);
  EXPECT_TRUE(VisibleBanners(launch).empty());
}

TEST(Banners, TheLoadingScreenBannerUsesMaxAtTheTopWhenMaxHasOne) {
  TempFolder save;
  AdsWorld launch(save.path(), {.settings = Reliable});
  launch.StartAndWait();
  launch.RunUntilStrategyDone();
  launch.facade->ShowBanner(BannerType::SimpleBanner, BannerPosition::TopCenter, BannerPosition::BottomCenter);
  EXPECT_TRUE(launch.log.Has("Ads Call : Max Banner : True : Position : TopCenter"));
  EXPECT_FALSE(launch.log.Has("Ads Call : Admob Banner : True : Position : Top"));
  // Comparing the whole list also proves that no second banner is visible, though AdMob has one
  // loaded as well.
  EXPECT_EQ(VisibleBanners(launch), std::vector<platform::Vec2>{platform::Vec2(0.5f, 1)});
  // The banner's impression was paid and reported.
  launch.RunSeconds(1);
  const auto revenue = launch.Analytics("AppMetrica", "ReportAdRevenue");
  EXPECT_FALSE(revenue.empty());
}

TEST(Banners, AnAdmobReloadWhileShownHidesTheBannerUntilTheNextShow) {
  TempFolder save;
  AdsWorld launch(save.path(), {.settings = [](KestrowMediation::ServicesSettings& s) {
                    Reliable(s);
                    // Without a MAX banner the visible one is AdMob's, so the reload below hits
                    // the banner on screen.
                    s.ads.max.banner.isUsing = false;
                  }});
  launch.StartAndWait();
  launch.RunUntilStrategyDone();
  launch.facade->ShowBanner(BannerType::SimpleBanner, BannerPosition::BottomCenter, BannerPosition::TopCenter);
  ASSERT_EQ(VisibleBanners(launch).size(), 1u);
  launch.ads->AdmobManager->LoadBanner(KestrowMediation::BannerSize::Simple_320x50);
  // One second is enough for the 0.25 s latency and for the answer to reach the main thread.
  launch.RunSeconds(1);
  EXPECT_TRUE(VisibleBanners(launch).empty());
  launch.facade->ShowBanner(BannerType::SimpleBanner, BannerPosition::BottomCenter, BannerPosition::TopCenter);
  // A count of exactly one also rules out that the banner from before the reload comes back beside
  // the new one.
  EXPECT_EQ(VisibleBanners(launch).size(), 1u);
}

}  // namespace
}  // namespace adstest
