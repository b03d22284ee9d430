// The ad networks' notifications come from the stand-ins' own threads while the main thread runs
// frames freely (nothing waits for the networks): every state change and every game callback
// happens on the main thread through the dispatcher, revenue goes to the analytics fan-out from
// the networks' threads, and rewarded shows still pay exactly once each. Run under TSan.
#include <memory>
#include <thread>

#include "services/MainThreadQueue.h"
#include "services/ServicesContext.h"
#include "tests/services_ads/AdsTestWorld.h"

namespace adstest {
namespace {

using KestrowMediation::AdsManager;
using KestrowMediation::BannerPosition;
using KestrowMediation::BannerType;
using KestrowMediation::CustomAdsScript;
using KestrowMediation::InterstitialType;

Launch FreeRunning() {
  return {.settings =
              [](KestrowMediation::ServicesSettings& s) {
                Reliable(s);
                for (platform::AdStandInBehaviour* network : {&s.ads.admobStandIn, &s.ads.maxStandIn}) {
                  network->latencySeconds = 0;
                  network->initializeSeconds = 0;
                  network->watchSeconds = 1;
                  network->closeButtonSeconds = 0.5;
                  network->fillRate = 0.7;
                }
                s.ads.maxStandIn.rewardReportedTwice = true;
                s.ads.requestTimeOutSeconds = 1;
              },
          .waitForNetworks = false};
}

TEST(AdCallbackThreads, NotificationsReachTheMainThreadAndRewardsPayOncePerShow) {
  TempFolder save;
  AdsWorld launch(save.path(), FreeRunning());
  const std::thread::id mainThread = std::this_thread::get_id();
  ASSERT_TRUE(launch.StartAndWait());

  int rewardedShows = 0;
  int paid = 0;
  int offMainThread = 0;
  // The game asks only while no ad covers the screen, as a player can: the lock's releases, one
  // second after each close and reward report, may otherwise fall inside the next show.
  const auto screenFree = [&] {
    return !AdsManager::IsAdShowing() && !launch.networks->admob.screen() && !launch.networks->max.screen();
  };
  for (int frame = 0; frame < 4000; ++frame) {
    CustomAdsScript& facade = *launch.facade;
    // A new rewarded show replaces a reward not yet paid out (it lands half a second after the
    // network's report), so the next one waits for it, as a player collecting it would.
    if (screenFree() && paid == rewardedShows && facade.IsRewardedVideoLoaded()) {
      facade.ShowRewardedVideo("Threads", [&] {
        ++paid;
        if (std::this_thread::get_id() != mainThread) ++offMainThread;
      });
      if (AdsManager::IsAdShowing()) ++rewardedShows;
    } else if (screenFree() && frame % 3 == 0) {
      facade.ShowIntersitial("Threads", InterstitialType::Mediation, false, true);
    }
    facade.ShowBanner(frame % 2 ? BannerType::Both : BannerType::NONE, BannerPosition::TopCenter,
                      BannerPosition::BottomCenter);
    CustomAdsScript::SendActions({"Threads", std::to_string(frame % 7)});
    launch.Frame();
    if (frame % 50 == 0) std::this_thread::yield();
  }
  // Let the last show finish: the networks answer, the viewer closes, the payout waits.
  for (int frame = 0; frame < 200; ++frame) {
    launch.networks->WaitUntilIdle();
    launch.Frame();
  }

  EXPECT_GT(rewardedShows, 5);
  EXPECT_EQ(paid, rewardedShows);
  EXPECT_EQ(offMainThread, 0);
  EXPECT_FALSE(AdsManager::IsAdShowing());
  EXPECT_FALSE(launch.Analytics("AppMetrica", "ReportAdRevenue").empty());
}

// Worlds end at odd moments of their shows, with the networks' threads still answering. Ending
// one runs none of the game's callbacks and none of the actions queued for the main thread (they
// would reach a game that is gone); the queue goes with the world, so a network thread's late
// post finds nothing to post to; and the next world starts with no ad on screen.
TEST(AdCallbackThreads, AWorldEndingWithAnswersInFlightStopsCleanly) {
  int endedMidShow = 0;
  for (int round = 0; round < 5; ++round) {
    TempFolder save;
    bool ending = false;
    int callbacksWhileEnding = 0;
    bool queuedActionRan = false;
    std::weak_ptr<KestrowMediation::MainThreadQueue> queue;
    {
      AdsWorld launch(save.path(), FreeRunning());
      EXPECT_FALSE(AdsManager::IsAdShowing()) << "round " << round << " starts with the last world's ad";
      queue = launch.context->mainThreadQueueHandle();
      launch.facade->StartMediationPlugin();
      // Frames until a show is on screen, then a few more: each world ends at its own moment.
      int framesLeft = -1;
      for (int frame = 0; frame < 4000 && framesLeft != 0; ++frame) {
        CustomAdsScript& facade = *launch.facade;
        if (!AdsManager::IsAdShowing() && frame % 2 == 0 && facade.IsRewardedVideoLoaded()) {
          facade.ShowRewardedVideo("Teardown", [&] {
            if (ending) ++callbacksWhileEnding;
          });
        } else if (!AdsManager::IsAdShowing() && facade.IsInterstitialLoaded()) {
          facade.ShowIntersitial("Teardown", InterstitialType::Mediation, false, true);
        }
        launch.Frame();
        if (framesLeft > 0) --framesLeft;
        if (framesLeft < 0 && AdsManager::IsAdShowing()) framesLeft = 1 + round * 3;
      }
      if (AdsManager::IsAdShowing()) ++endedMidShow;
      launch.context->mainThreadQueue().Enqueue([&] { queuedActionRan = true; });
      ending = true;
    }
    EXPECT_EQ(callbacksWhileEnding, 0) << "round " << round;
    EXPECT_FALSE(queuedActionRan) << "round " << round;
    EXPECT_TRUE(queue.expired()) << "round " << round << ": the main-thread queue outlived its world";
  }
  EXPECT_GT(endedMidShow, 0) << "no world ended during a show, so none had answers in flight";
}

}  // namespace
}  // namespace adstest
