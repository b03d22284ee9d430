// Start-up as the game's splash drives it: the facade's predicate, the splash step by session,
// and the first-ad strategy walking the loading order one format at a time.
#include "tests/services_ads/AdsTestWorld.h"

#include "engine/sdk/ads/StandInAdScreen.h"

namespace adstest {
namespace {

TEST(AdsStartUp, FirstLaunchPredicateTurnsTrueHalfASecondAfterTheStartStepsWithNoAd) {
  TempFolder save;
  AdsWorld launch(save.path(), {.inTestingMode = false});
  ASSERT_EQ(KestrowMediation::CustomAdsScript::Instance().get(), launch.facade);
  const double startedAt = launch.world.time().time;
  const std::optional<double> readyAt = launch.StartAndWait();
  ASSERT_TRUE(readyAt);
  // Start-up has to take 6.5 seconds from the moment read before StartAndWait; one frame either
  // way is allowed because the world advances in frames.
  EXPECT_NEAR(*readyAt - startedAt, 6.5, AdsWorld::kFrame);
  EXPECT_EQ(launch.sdk->SeassionNumber(), 1);
  EXPECT_EQ(launch.networks->admob.screen(), nullptr);
  // The same predicate object on every call.
  EXPECT_EQ(&launch.facade->IsPluginInitialized(), &launch.facade->IsPluginInitialized());
}

TEST(AdsStartUp, LaterLaunchShowsTheLoadedAppOpenAdAndWaitsOneSecondMore) {
  // Both launches use this folder. The first lives in its own scope, so it is gone before the
  // second opens the same save.
  TempFolder save;
  {
    AdsWorld first(save.path(), {.settings = Reliable});
    first.StartAndWait();
    first.RunSeconds(1);
  }
  AdsWorld second(save.path(), {.settings = Reliable});
  const std::optional<double> readyAt = second.StartAndWait();
  ASSERT_TRUE(readyAt);
  EXPECT_EQ(second.sdk->SeassionNumber(), 2);
  // The 6.5 seconds of a first launch plus the extra second give 7.5.
  EXPECT_NEAR(*readyAt, 7.5, AdsWorld::kFrame);
  EXPECT_TRUE(second.log.Has("Ads Call : Admob AppOpen shown"));
  // The ad is still up when the predicate turns true, so start-up does not wait for the viewer to
  // close it.
  EXPECT_TRUE(KestrowMediation::AdsManager::IsAdShowing());
}

TEST(AdsStartUp, SplashInterstitialWhenTheRemoteSwitchIsOn) {
  TempFolder save;
  const nlohmann::json remote = {{"AdmobInterOnStart", true}};
  {
    AdsWorld first(save.path(), {.settings = Reliable, .remoteConfig = remote});
    first.StartAndWait();
  }
  AdsWorld second(save.path(), {.settings = Reliable, .remoteConfig = remote});
  ASSERT_TRUE(second.StartAndWait());
  EXPECT_TRUE(second.log.Has("Ads Call : Admob SplashInterstitial : True"));
  // The splash shows one ad: with the switch on, the interstitial takes the place of the app-open
  // ad that a second session shows in the test above.
  EXPECT_FALSE(second.log.Has("Ads Call : Admob AppOpen shown"));
}

TEST(AdsStartUp, StrategyRequestsEachFormatOnlyAfterThePreviousAnswered) {
  TempFolder save;
  AdsWorld launch(save.path(), {.settings = [](KestrowMediation::ServicesSettings& s) {
                    Reliable(s);
                    // Two seconds per answer make the wait visible: a request sent without waiting
                    // would follow the one before by less than 2.0 seconds.
                    s.ads.admobStandIn.latencySeconds = 2;
                    s.ads.maxStandIn.latencySeconds = 2;
                  }});
  launch.StartAndWait();
  launch.RunUntilStrategyDone();
  EXPECT_TRUE(launch.log.Has("Ads Status : Ads Loading Started With Strategy waituntill Delay"));
  EXPECT_TRUE(launch.log.Has("Ads Status : AdmobBanner CallBack : True : TimedOut : False"));
  EXPECT_TRUE(launch.log.Has("Ads Status : MaxRewardedVideo : True : TimedOut : False"));
  // The strategy's loads: all but the splash interstitial and app-open ad, which AdMob's start
  // requests on its own before the strategy's first (banner) request.
  std::vector<double> times;
  // Starts above any real load time, so the first banner replaces it. With no banner at all, the
  // filter below would let nothing through and the size check would fail.
  double firstBanner = 1e9;
  for (const auto& load : launch.networks->admob.loads()) {
    if (load.format == platform::AdKitFormat::Banner) firstBanner = std::min(firstBanner, load.realTime);
  }
  // The casts give both pointers one type, which the braced list needs for its element type.
  for (const auto* network : {static_cast<const engine::AdNetworkStandIn*>(&launch.networks->admob),
                              static_cast<const engine::AdNetworkStandIn*>(&launch.networks->max)}) {
    for (const auto& load : network->loads()) {
      if (load.realTime >= firstBanner) times.push_back(load.realTime);
    }
  }
  // Times were gathered network by network, so they must be sorted before neighbours can be
  // compared as successive requests.
  std::sort(times.begin(), times.end());
  // One request per entry of the loading order; a skipped or repeated request shows up here before
  // the gaps are measured.
  ASSERT_EQ(times.size(), launch.context->settings().ads.loadingOrder.size());
  for (std::size_t i = 1; i < times.size(); ++i) EXPECT_GE(times[i] - times[i - 1], 2.0) << "request " << i;
}

TEST(AdsStartUp, AFormatThatNeverAnswersTimesOutAndTheNextOneIsRequested) {
  TempFolder save;
  AdsWorld launch(save.path(), {.settings = [](KestrowMediation::ServicesSettings& s) {
                    Reliable(s);
                    // Sixty seconds outlasts start-up and the 8 seconds run below, so AdMob cannot
                    // answer in this test, while MAX keeps its usual latency.
                    s.ads.admobStandIn.latencySeconds = 60;
                  }});
  launch.StartAndWait();
  launch.RunSeconds(8);
  // An AdMob banner counts as loaded once its view exists, answered or not.
  EXPECT_TRUE(launch.log.Has("Ads Status : AdmobBanner CallBack : True : TimedOut : True"));
  EXPECT_TRUE(launch.log.Has("Ads Status : MaxBanner : True : TimedOut : False"));
}

TEST(AdsStartUp, SmallDeviceSkipsTheMaxEntriesAndNeverStartsMax) {
  TempFolder save;
  AdsWorld launch(save.path(), {.settings = Reliable, .systemMemoryMB = 1536});
  launch.StartAndWait();
  launch.RunUntilStrategyDone();
  EXPECT_FALSE(launch.context->flags().MaxMediationIsInitialized);
  EXPECT_TRUE(launch.log.Has("Ads Status : MaxBanner : IsUsing : True"));
  EXPECT_TRUE(launch.networks->max.loads().empty());
  // AdMob's rewarded video still loads, so skipping the MAX entries does not stall the rest of the
  // order.
  EXPECT_TRUE(launch.log.Has("Ads Status : AdmobRewardedVideo : True : TimedOut : False"));
}

TEST(AdsStartUp, TestingModeRequestsTheNetworksPublishedTestUnits) {
  for (const bool testing : {true, false}) {
    TempFolder save;
    AdsWorld launch(save.path(), {.settings = Reliable, .inTestingMode = testing});
    launch.StartAndWait();
    launch.RunUntil([&] { return launch.facade->IsRewardedVideoLoaded(); });
    launch.RunSeconds(10);
    const KestrowMediation::AdsSettings& ads = launch.context->settings().ads;
    const std::vector<std::string> testUnits = {
        ads.admobTestIdentifiers.appOpen, ads.admobTestIdentifiers.banner, ads.admobTestIdentifiers.interstitial,
        ads.admobTestIdentifiers.rewarded, ads.admobTestIdentifiers.rewardedInterstitial};
    ASSERT_FALSE(launch.networks->admob.loads().empty());
    for (const auto& load : launch.networks->admob.loads()) {
      const bool isTestUnit = std::find(testUnits.begin(), testUnits.end(), load.adUnitId) != testUnits.end();
      // Works in both directions: in testing mode a unit outside the list fails, otherwise a unit
      // from the list does.
      EXPECT_EQ(isTestUnit, testing) << load.adUnitId;
    }
  }
}

}  // namespace
}  // namespace adstest
