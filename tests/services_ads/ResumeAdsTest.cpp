// The ad shown when the player returns from the background: the resume reward ad behind its
// notice (paced by RewardedInterTimer, never in the first session), otherwise the AdMob splash
// interstitial or an app-open ad; nothing while a full-screen ad still holds the lock.
#include "tests/services_ads/AdsTestWorld.h"

#include "engine/device/InstallDevice.h"
#include "services/ApplicationPauseADScript.h"

namespace adstest {
namespace {

using KestrowMediation::AdsManager;

void ReturnFromBackground(AdsWorld& launch, double secondsAway = 0) {
  launch.world.SetApplicationPaused(true);
  engine::FindSteppedClock(launch.world)->Advance(secondsAway);
  launch.Frame();
  launch.world.SetApplicationPaused(false);
}

int Count(const AdsWorld& launch, std::string_view line) { return launch.log.Count(line); }

const nlohmann::json kResumeRewards = {{"RewardedInterTimer", 120}, {"EnableMaxApplicationAds", true}};

TEST(ResumeAds, SecondSessionOffersTheRewardAdBehindItsNoticeThenPacesIt) {
  TempFolder save;
  {
    AdsWorld first(save.path(), {.settings = Reliable, .remoteConfig = kResumeRewards});
    first.StartAndWait();
  }
  AdsWorld launch(save.path(), {.settings = Reliable, .remoteConfig = kResumeRewards});
  launch.StartAndWait();
  launch.RunUntilStrategyDone();
  launch.RunUntil([] { return !AdsManager::IsAdShowing(); });

  ReturnFromBackground(launch);
  EXPECT_NE(launch.world.Find("BeforeRIPanel"), nullptr);
  launch.RunSeconds(2.5);
  EXPECT_EQ(launch.world.Find("BeforeRIPanel"), nullptr);
  EXPECT_TRUE(launch.log.Has("Ads Call : Video Placement : OnAppPauseMaxReward"));
  // Watched to the end: the thank-you panel shows for two seconds.
  EXPECT_TRUE(launch.RunUntil([&] { return launch.world.Find("AfterRIPanel") != nullptr; }, 10));
  launch.RunUntil([] { return !AdsManager::IsAdShowing(); });

  // Thirty seconds later the reward ad is not offered again; the splash interstitial is.
  launch.RunSeconds(30);
  ReturnFromBackground(launch);
  EXPECT_EQ(Count(launch, "Ads Call : Video Placement : OnAppPauseMaxReward"), 1);
  EXPECT_TRUE(launch.log.Has("Ads Call : Admob SplashInterstitial : True"));
}

TEST(ResumeAds, FirstSessionAndALockedScreenOfferNoResumeRewardAd) {
  TempFolder save;
  AdsWorld launch(save.path(), {.settings = Reliable, .remoteConfig = kResumeRewards});
  launch.StartAndWait();
  launch.RunUntilStrategyDone();

  // A return right after a full-screen ad closed finds the lock still set: nothing.
  launch.facade->ShowIntersitial("Level", KestrowMediation::InterstitialType::Mediation, false, true);
  launch.RunUntil([&] { return launch.networks->max.screen() == nullptr; });
  ASSERT_TRUE(AdsManager::IsAdShowing());
  ReturnFromBackground(launch);
  EXPECT_FALSE(launch.log.Has("Ads Call : Admob SplashInterstitial : True"));

  launch.RunUntil([] { return !AdsManager::IsAdShowing(); });
  ReturnFromBackground(launch);
  EXPECT_EQ(launch.world.Find("BeforeRIPanel"), nullptr);
  EXPECT_FALSE(launch.log.Has("Ads Call : Video Placement : OnAppPauseMaxReward"));
  EXPECT_TRUE(launch.log.Has("Ads Call : Admob SplashInterstitial : True"));
}

TEST(ResumeAds, WithoutASplashInterstitialTheAppOpenAdShows) {
  TempFolder save;
  AdsWorld launch(save.path(), {.settings = [](KestrowMediation::ServicesSettings& s) {
                    Reliable(s);
                    s.ads.admob.splashInterstitial.isUsing = false;
                  }});
  launch.StartAndWait();
  launch.RunUntilStrategyDone();
  ReturnFromBackground(launch);
  EXPECT_TRUE(launch.log.Has("Ads Call : Admob AppOpen shown"));
  EXPECT_TRUE(AdsManager::IsAdShowing());
}

// The app-open ad is held at most four hours, hours in the background included.
struct AppOpenAge {
  const char* name;
  double secondsAway;
  bool shown;
};

class AppOpenAfterSuspension : public testing::TestWithParam<AppOpenAge> {};

TEST_P(AppOpenAfterSuspension, ShowsOnlyWithinFourHoursOfItsLoad) {
  TempFolder save;
  AdsWorld launch(save.path(), {.settings = [](KestrowMediation::ServicesSettings& s) {
                    Reliable(s);
                    s.ads.admob.splashInterstitial.isUsing = false;
                  }});
  launch.StartAndWait();
  launch.RunUntilStrategyDone();
  ASSERT_TRUE(launch.ads->IsAppOpenLoaded());
  ReturnFromBackground(launch, GetParam().secondsAway);
  EXPECT_EQ(launch.log.Has("Ads Call : Admob AppOpen shown"), GetParam().shown);
  EXPECT_EQ(launch.log.HasStarting("Ads Call : Admob AppOpen not available"), !GetParam().shown);
  EXPECT_EQ(AdsManager::IsAdShowing(), GetParam().shown);
}

std::string AgeName(const testing::TestParamInfo<AppOpenAge>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Ages, AppOpenAfterSuspension,
                         testing::Values(AppOpenAge{"ThreeHoursAway", 3 * 3600.0, true},
                                         AppOpenAge{"AlmostFourHoursAway", 4 * 3600.0 - 60, true},
                                         AppOpenAge{"FourHoursAndAMinuteAway", 4 * 3600.0 + 60, false},
                                         AppOpenAge{"ADayAway", 24 * 3600.0, false}),
                         AgeName);

}  // namespace
}  // namespace adstest
