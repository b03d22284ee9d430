// The package's small infrastructure on the headless engine: Print's gate and line format, the
// main-thread dispatcher, the request time-out, the loading bar, and the services file loader.
#include <gtest/gtest.h>

#include <optional>

#include "services/AdLifeline.h"
#include "services/LoadingScript.h"
#include "services/RequestTimeOut.h"
#include "services/ServicesTestWorld.h"

namespace servicestest {
namespace {

using KestrowMediation::Print;

TEST(Print, SilentUnlessTestingModeOrShowVerbose) {
  TempFolder save;
  ServicesWorld launch(save.path());
  const Print& print = launch.context->print();
  print.Message(Print::Tag::AdsCall, "Interstitial Placement", "Level_End");
  EXPECT_TRUE(launch.log.lines().empty());

  launch.flags().SHOW_VERBOSE = true;
  print.Message(Print::Tag::AdsCall, "Interstitial Placement", "Level_End");
  // Numbers and booleans may follow the texts: true is printed as "True", 0.5 without padding, and
  // all parts are joined by " : ".
  print.Message(Print::Tag::SDKInitialization, "Session Number", 3, "Ready", true, 0.5);
  // The empty first part is dropped together with its separator, so the line does not open with "
  // : ".
  print.DisplayMessage({"", "first part without separator", "x"});
  EXPECT_EQ(launch.log.lines(),
            (std::vector<std::string>{"Ads Call : Interstitial Placement : Level_End",
                                      "SDK Initialization : Session Number : 3 : Ready : True : 0.5",
                                      "first part without separator : x"}));

  launch.flags().SHOW_VERBOSE = false;
  // With the flag off, the stored setting alone must turn printing on. It is written after launch
  // was built, so the answer cannot be fixed at construction.
  launch.store->SetInt("InTestingMode", 1);
  EXPECT_TRUE(print.IsEnabled());
}

TEST(Print, RemoteShowVerboseTurnsLoggingOnAfterActivation) {
  TempFolder save;
  ServicesWorld launch(save.path(), {.remoteConfig = nlohmann::json{{"ShowVerbose", true}}});
  launch.sdk->StartMediationPlugin();
  // The remote value has not been activated yet, so the first start-up line is lost.
  EXPECT_FALSE(launch.log.Has("SDK Initialization : Initializing......."));
  launch.RunSeconds(8);
  // The activation line itself is written before the fetched value switches logging on.
  EXPECT_FALSE(launch.log.Has("FirebaseTag : Remote data loaded and ready in"));
  EXPECT_TRUE(launch.log.Has("FirebaseTag : ShowVerbose : true"));
  EXPECT_TRUE(launch.log.Has("SDK Initialization : All Plugins : True"));
  EXPECT_TRUE(launch.log.Has("SDK Initialization : DeviceConfigs => Memory => 4GB"));
  // The switch also reaches the other services: Max, Firebase and GameAnalytics each get their own
  // verbose setting.
  EXPECT_TRUE(launch.ads.TimeOf("SetMaxVerbose true"));
  EXPECT_EQ(launch.remote->logLevel(), platform::FirebaseLogLevel::Verbose);
  EXPECT_EQ(launch.Analytics("GameAnalytics", "SetLogSettings").at(0)["verboseLogBuild"], true);
}

TEST(ThreadDispatcher, RunsActionsAfterTheUpdatesAndSurvivesOneThatThrows) {
  TempFolder save;
  ServicesWorld launch(save.path());
  // Opens the GameAnalytics gate, without which the error event checked below would be skipped.
  launch.flags().GameAnalyticsInitialization = true;
  std::vector<int> ran;
  auto& queue = launch.context->mainThreadQueue();
  queue.Enqueue([&] { ran.push_back(1); });
  // The exception must not stop the drain: the later actions still run and its text is reported as
  // an error event.
  queue.Enqueue([] { throw std::runtime_error("adapter failed"); });
  // An empty action is accepted and does nothing; calling it would throw.
  queue.Enqueue(nullptr);
  queue.Enqueue([&] {
    ran.push_back(2);
    queue.Enqueue([&] { ran.push_back(3); });  // runs in the same drain
  });
  // Enqueue never runs an action at once, even on the main thread.
  EXPECT_TRUE(ran.empty());
  launch.Frame();
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
  // The prefix and the exception's text are joined with nothing between them.
  EXPECT_EQ(launch.Analytics("GameAnalytics", "NewErrorEvent").at(0)["message"], "all_try_catch_errosadapter failed");
  ASSERT_NE(launch.world.Find("Thread Dispatcher"), nullptr);
}

// A network's notifications come through a poster of its adapter's lifeline: those posted
// while the adapter lives but drained after it went are dropped, in order with the others.
TEST(ThreadDispatcher, PostedNotificationsOfAGoneAdapterAreDropped) {
  TempFolder save;
  ServicesWorld launch(save.path());
  std::vector<int> ran;
  // Held in optionals so that one lifeline can be ended in the middle of the test.
  auto staying = std::make_optional<KestrowMediation::AdLifeline>(launch.context->mainThreadQueueHandle());
  auto going = std::make_optional<KestrowMediation::AdLifeline>(launch.context->mainThreadQueueHandle());
  // The posters are separate objects that outlive their lifeline: goes is still called after going
  // has been reset.
  const KestrowMediation::AdLifeline::Poster stays = staying->poster(), goes = going->poster();
  stays([&] { ran.push_back(1); });
  goes([&] { ran.push_back(2); });
  launch.context->mainThreadQueue().Enqueue([&] { ran.push_back(3); });
  goes([&] { ran.push_back(4); });
  stays([&] { ran.push_back(5); });
  // Ends after the posts but before the drain, so 2 and 4 are already queued and must be dropped
  // when their turn comes. 1, 3 and 5 keep their order.
  going.reset();
  launch.Frame();
  EXPECT_EQ(ran, (std::vector<int>{1, 3, 5}));
  // Posting after the end must be harmless and have no effect.
  goes([&] { ran.push_back(6); });
  launch.Frame();
  EXPECT_EQ(ran, (std::vector<int>{1, 3, 5}));
}

TEST(RequestTimeOut, CallsBackWhenTheGameSecondsRunOutThenGoes) {
  TempFolder save;
  ServicesWorld launch(save.path());
  int calls = 0;
  launch.sdk->StartRequestTimeOut("AdmobIntersitialTimeOut", 2, [&] { ++calls; });
  // An eighth of a second short of the limit, so nothing may fire yet.
  launch.RunSeconds(1.875);
  EXPECT_EQ(calls, 0);
  launch.world.time().timeScale = 0;  // game time stops, so does the countdown
  launch.RunSeconds(5);
  EXPECT_EQ(calls, 0);
  launch.world.time().timeScale = 1;
  // Game time is now 1.875 + 0.25 = 2.125 seconds, past the limit of 2. The five seconds at scale
  // 0 did not count.
  launch.RunSeconds(0.25);
  EXPECT_EQ(calls, 1);
  launch.RunSeconds(1);
  EXPECT_EQ(calls, 1);
  // The time-out lives on an object of that name, which must remove itself after its one call.
  EXPECT_EQ(launch.world.Find("AdmobIntersitialTimeOut"), nullptr);
}

TEST(LoadingScript, FillsSlowlyUntilEveryStepRanThenQuicklyAndAddsARealSecond) {
  TempFolder save;
  ServicesWorld launch(save.path());
  platform::GameObject& screen = launch.world.CreateGameObject("Loading");
  auto& image = screen.AddComponent<platform::Image>();
  auto& bar = screen.AddComponent<KestrowMediation::LoadingScript>();
  // The bar is set up before the start-up begins, so it fills from the first frame on.
  bar.IsUsingLoading = true;
  bar.fillImage = image;
  launch.sdk->StartMediationPlugin();
  launch.RunSeconds(5);
  // Half full after five seconds is the slow rate, a tenth per second. The other half then fills
  // within two seconds.
  EXPECT_NEAR(bar.fillAmount(), 0.5f, 0.02f);
  EXPECT_EQ(image.fillAmount(), bar.fillAmount());
  launch.RunSeconds(2);
  EXPECT_FLOAT_EQ(bar.fillAmount(), 1.0f);
  launch.RunSeconds(2);
  // With the loading screen in use the proceed check first waits one real second.
  EXPECT_EQ(launch.ads.TimeOf("ResetTimerOnStartAdTime"), 7.0);
  // The splash ad follows half a second after the timer reset.
  EXPECT_EQ(launch.ads.TimeOf("ShowSplashAd 1 false"), 7.5);
}

TEST(ServicesSettings, TheShippedFileLoadsAndAFaultNamesFileFieldAndExpectation) {
  const KestrowMediation::ServicesSettings shipped = ShippedServicesSettings();
  // Checks only that a token is present, so the shipped value can change without touching this
  // test.
  EXPECT_FALSE(shipped.adjustAppToken.empty());
  EXPECT_EQ(shipped.gameAnalytics.platforms.at(0), "Android");
  // The number where a text belongs must be reported under its full path, "adjust.appToken".
  nlohmann::json broken = nlohmann::json::parse(R"({"inTestingMode": false, "adjust": {"appToken": 7}})");
  try {
    KestrowMediation::ParseServicesSettings(broken, "my-services.json");
    // Reached only if the parser did not throw.
    FAIL() << "accepted a number as the app token";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "my-services.json: field \"adjust.appToken\": expected a string, found number");
  }
}

TEST(ServicesSettings, AFileNestedPastTheBoundIsRefusedNamingTheField) {
  TempFolder folder;
  const std::filesystem::path file = folder.path() / "deep-services.json";
  // The brackets are balanced, so the JSON is well formed and its depth is the only reason to
  // refuse it. Without a bound, a recursive walk this deep could exhaust the stack.
  std::ofstream(file) << "{\"standIns\": {\"ads\": " << std::string(50000, '[') << std::string(50000, ']') << "}}";
  // Builds the path of the deepest level still allowed: two names for levels 1 and 2, then 62
  // index steps for levels 3 to 64.
  std::string deepest = "standIns.ads";
  for (int level = 3; level <= 64; ++level) deepest += "[0]";
  try {
    KestrowMediation::LoadServicesSettings(file);
    FAIL() << "parsed a file nested 50000 deep";
  } catch (const std::runtime_error& error) {
    EXPECT_EQ(std::string(error.what()),
              file.string() + ": field \"" + deepest + "\": expected at most 64 levels of nesting, found deeper");
  }
}

}  // namespace
}  // namespace servicestest
