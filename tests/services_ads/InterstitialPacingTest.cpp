// Interstitial pacing: the remote timers arm and re-arm the pacing timer, a full-screen ad holds
// the one-ad lock until a second after it closes, and the network choice follows the type.
#include "tests/services_ads/AdsTestWorld.h"

namespace adstest {
namespace {

using KestrowMediation::AdsManager;
using KestrowMediation::InterstitialType;

int Shown(const AdsWorld& launch, std::string_view adName) {
  return launch.log.Count("Ads Call : " + std::string(adName) + " : True");
}

struct PacingCase {
  int session;
  double expectedFirstAt;  // game seconds after the start steps ended
};

class FirstTimedInterstitial : public testing::TestWithParam<PacingCase> {};

TEST_P(FirstTimedInterstitial, FollowsStartAdTimeInTheFirstSessionAndAdTimeLater) {
  TempFolder save;
  const nlohmann::json remote = {{"StartAdTime", 60}, {"AdTime", 30}};
  for (int session = 1; session < GetParam().session; ++session) {
    AdsWorld earlier(save.path(), {.settings = Reliable, .remoteConfig = remote});
    earlier.StartAndWait();
  }
  AdsWorld launch(save.path(), {.settings = Reliable, .remoteConfig = remote});
  launch.StartAndWait();
  const double stepsEnded = launch.sdk->startloadtime + 6;
  const std::optional<double> canShowAt = launch.RunUntil([&] { return launch.ads->CanShowAdNow; }, 100);
  ASSERT_TRUE(canShowAt);
  EXPECT_NEAR(*canShowAt - stepsEnded, GetParam().expectedFirstAt, AdsWorld::kFrame);
}

INSTANTIATE_TEST_SUITE_P(Sessions, FirstTimedInterstitial, testing::Values(PacingCase{1, 60}, PacingCase{3, 30}));

class Pacing : public testing::Test {
 protected:
  void SetUp() override {
    launch.emplace(save.path(), Launch{.settings = Reliable, .remoteConfig = nlohmann::json{{"AdTime", 20}}});
    launch->StartAndWait();
    launch->RunUntilStrategyDone();
    launch->RunUntil([this] { return launch->ads->CanShowAdNow; });
  }
  void Call(bool withTimer) {
    launch->facade->ShowIntersitial("LevelComplete", InterstitialType::Mediation, withTimer, true);
  }

  TempFolder save;
  std::optional<AdsWorld> launch;
};

TEST_F(Pacing, TheTimerAndTheLockRefuseUntilTheirTimeHasCome) {
  Call(true);
  EXPECT_TRUE(AdsManager::IsAdShowing());
  EXPECT_EQ(Shown(*launch, "Max Interstitial"), 1);
  EXPECT_DOUBLE_EQ(launch->ads->AdTimeExtra, 20);

  // Another ad is on screen: refused, and the timer is untouched.
  launch->RunSeconds(1);
  Call(false);
  EXPECT_EQ(Shown(*launch, "Max Interstitial"), 1);
  EXPECT_NEAR(launch->ads->AdTimeExtra, 19, 1e-9);

  // The scripted viewer closes at the close button; the lock lasts one second more.
  launch->RunUntil([] { return !AdsManager::IsAdShowing(); });
  EXPECT_TRUE(launch->facade->IsInterstitialLoaded());
  Call(true);  // the timer still runs: refused
  EXPECT_EQ(Shown(*launch, "Max Interstitial"), 1);
  Call(false);  // without the timer: shown, and the timer re-armed
  EXPECT_EQ(Shown(*launch, "Max Interstitial"), 2);
  EXPECT_DOUBLE_EQ(launch->ads->AdTimeExtra, 20);
}

TEST_F(Pacing, AdmobTypeNeverUsesMaxAndEmptyNetworksStillReArmTheTimer) {
  launch->networks->admob.behaviour().fillRate = 0;
  // AdMob's interstitial is loaded from the strategy; type Admob takes it even though MAX has one.
  launch->facade->ShowIntersitial("Menu", InterstitialType::Admob, true, true);
  EXPECT_EQ(Shown(*launch, "Admob Interstitial"), 1);
  EXPECT_EQ(Shown(*launch, "Max Interstitial"), 0);
  launch->RunUntil([] { return !AdsManager::IsAdShowing(); });
  // The reload failed: nothing to show on AdMob, and MAX is never asked for type Admob.
  launch->RunSeconds(1);
  ASSERT_FALSE(launch->context->settings().ads.admob.interstitial.adUnitId.empty());
  launch->facade->ShowIntersitial("Menu", InterstitialType::Admob, false, true);
  EXPECT_EQ(Shown(*launch, "Max Interstitial"), 0);
  EXPECT_DOUBLE_EQ(launch->ads->AdTimeExtra, 20);
}

TEST_F(Pacing, ReviewModeShowsNothingAtAll) {
  launch->sdk->REVIEW_BOOL = true;
  Call(false);
  launch->facade->ShowRewardedVideo("Revive", [] {});
  launch->facade->ShowBanner(KestrowMediation::BannerType::Both, KestrowMediation::BannerPosition::TopCenter,
                             KestrowMediation::BannerPosition::BottomCenter);
  EXPECT_FALSE(AdsManager::IsAdShowing());
  EXPECT_FALSE(launch->log.Has("Ads Call : Interstitial Placement : LevelComplete"));
  EXPECT_FALSE(launch->log.Has("Ads Call : Video Placement : Revive"));
}

TEST(RandomAds, TheUnsolicitedInterstitialComesEveryPeriodWithItsNotice) {
  TempFolder save;
  AdsWorld launch(save.path(), {.settings = Reliable, .remoteConfig = nlohmann::json{{"RandomsAdsTimer", 30}}});
  launch.StartAndWait();
  launch.RunUntilStrategyDone();
  const platform::GameObject* notice = launch.world.Find("Kestrow Notices");
  ASSERT_NE(notice, nullptr);
  const auto loadingShown = [&] {
    const platform::GameObject* image = launch.world.Find("LoadingImage");
    return image != nullptr;
  };
  EXPECT_TRUE(launch.RunUntil(loadingShown, 40));
  EXPECT_TRUE(launch.RunUntil([] { return AdsManager::IsAdShowing(); }, 3));
  EXPECT_TRUE(launch.log.Has("Ads Call : Interstitial Placement : RandomAds"));
}

class BadRandomAdsPeriods : public testing::TestWithParam<nlohmann::json> {};

TEST_P(BadRandomAdsPeriods, LeaveTheUnsolicitedInterstitialOff) {
  TempFolder save;
  AdsWorld launch(save.path(), {.settings = Reliable, .remoteConfig = nlohmann::json{{"RandomsAdsTimer", GetParam()}}});
  launch.StartAndWait();
  launch.RunUntilStrategyDone();
  EXPECT_FALSE(launch.RunUntil([&] { return launch.log.Has("Ads Call : Interstitial Placement : RandomAds"); }, 60));
}

INSTANTIATE_TEST_SUITE_P(RandomAds, BadRandomAdsPeriods,
                         testing::Values(nlohmann::json(0), nlohmann::json(-2), nlohmann::json("nan"),
                                         nlohmann::json("inf"), nlohmann::json("-inf"), nlohmann::json("1e999"),
                                         nlohmann::json("soon"), nlohmann::json(true), nlohmann::json::object()));

}  // namespace
}  // namespace adstest
