// Start-up on the headless engine: the six one-second steps, the splash step, the launch report
// in analytics.jsonl, the session count across launches, and small devices.
#include <gtest/gtest.h>

#include "services/ServicesTestWorld.h"

namespace servicestest {
namespace {

using nlohmann::json;

// Gives the parameters of each PluginConfigurations event in the order of the file, which the
// tests index by position. The file outlives a launch, so on a reused save folder the events of
// earlier launches come first.
std::vector<json> PluginConfigurations(const ServicesWorld& launch) {
  std::vector<json> events;
  for (auto& line : launch.Analytics("AppMetrica", "ReportEvent")) {
    if (line["name"] == "PluginConfigurations") events.push_back(line["parameters"]);
  }
  return events;
}

TEST(StartUp, SixStepsOneSecondApartThenSplashAndReport) {
  TempFolder save;
  ServicesWorld launch(save.path());
  // Moves the clock off its starting point first, so that a time which was never recorded cannot
  // pass for t0.
  launch.RunSeconds(1);
  const double t0 = launch.world.time().time;
  launch.sdk->StartMediationPlugin();
  // Step 2 registers the remote defaults at once; the loading routine of the ads starts with it.
  EXPECT_EQ(launch.remoteValues->RemoteConfigValues.size(), 10u);
  // No frame has run since StartMediationPlugin, so this call has to happen inside it and not on
  // the next frame.
  EXPECT_EQ(launch.ads.TimeOf("StartLoadingAds"), t0);

  std::optional<double> gaAt, adjustAt, allAt;
  // The flags carry no time of their own, so each is polled after every frame and the first frame
  // that shows it set is kept. The loop must run past t0 + 7, the last time checked below.
  for (int i = 0; i < 80; ++i) {
    launch.Frame();
    const double now = launch.world.time().time;
    if (!gaAt && launch.flags().GameAnalyticsInitialization) gaAt = now;
    if (!adjustAt && launch.flags().AdjustInitialization) adjustAt = now;
    if (!allAt && launch.flags().AllSDKInitialized) allAt = now;
  }
  // The times are compared exactly, not within a tolerance, so the frame length has to add up to
  // whole and half seconds without rounding.
  EXPECT_EQ(launch.consent.startedAt, t0 + 1);
  EXPECT_EQ(launch.ads.TimeOf("InitializeAdmob"), t0 + 2);
  EXPECT_EQ(gaAt, t0 + 3);
  EXPECT_EQ(launch.ads.TimeOf("InitializeMaxMediation"), t0 + 4);
  EXPECT_EQ(adjustAt, t0 + 5);
  EXPECT_EQ(allAt, t0 + 6);
  EXPECT_EQ(launch.ads.TimeOf("ResetTimerOnStartAdTime"), t0 + 6);
  // First launch: session 1; the splash step comes half a second of game time later.
  EXPECT_EQ(launch.ads.TimeOf("ShowSplashAd 1 false"), t0 + 6.5);
  EXPECT_EQ(launch.ads.TimeOf("ArmRandomAds -1"), t0 + 7);
  EXPECT_TRUE(launch.flags().StartCheckingInternetConnection);
  EXPECT_FLOAT_EQ(launch.sdk->startloadtime, static_cast<float>(t0));
  // Loading counts as finished at the splash step, half a second after AllSDKInitialized is set.
  // Both load times are floats, hence the casts and the looser comparison.
  EXPECT_FLOAT_EQ(launch.sdk->finishloadtime, static_cast<float>(t0 + 6.5));
  EXPECT_TRUE(launch.flags().PluginConfigValuesSent);

  // The order is part of what is checked, since events are compared by index. The 4GB comes from
  // the 4096 MB default in Launch and the 2GB from the 2048 MB of graphics memory set by
  // ServicesWorld. Firebase reads False because this launch has no remote configuration file.
  const std::vector<json> expected = {
      {{"ApplicationInsights", {{"InstallerName", "com.android.vending"}}}},
      {{"DeviceConfigs", {{"DeviceType", "Desktop"}}}},
      {{"DeviceConfigs", {{"SupportTextureFormat", "False"}}}},
      {{"DeviceConfigs", {{"IsBelow2GBRam", "False"}}}},
      {{"DeviceConfigs", {{"Memory", "4GB"}}}},
      {{"DeviceConfigs", {{"GraphicsMemory", "2GB"}}}},
      json::object(),  // processor: the machine's own, checked by shape below
      json::object(),
      json::object(),
      {{"InternetStatus", "ReachableViaLocalAreaNetwork"}},
      {{"GDPRStatus", {{"ISGDPRAPPLIES", "False"}}}},
      {{"GDPRStatus", {{"ISPERSONALIZEDADS", "True"}}}},
      {{"PluginInitialization", {{"Admob", "False"}}}},
      {{"PluginInitialization", {{"Max", "False"}}}},
      {{"PluginInitialization", {{"Firebase", "False"}}}},
      {{"PluginInitialization", {{"Adjust", "True"}}}},
  };
  const std::vector<json> events = PluginConfigurations(launch);
  ASSERT_EQ(events.size(), 16u);
  for (std::size_t i = 0; i < events.size(); ++i) {
    if (i >= 6 && i <= 8) continue;
    EXPECT_EQ(events[i], expected[i]) << "event " << i + 1;
  }
  // The first processor event gives the processor's name, and the next two use that name as a key,
  // so it is read here to find their entries. The assertion stops the test before get would throw
  // on anything but a string.
  const json& processor = events[6]["DeviceConfigs"]["Processor"];
  ASSERT_TRUE(processor.is_string());
  const std::string type = processor.get<std::string>();
  EXPECT_TRUE(events[7]["DeviceConfigs"]["Processor"][type]["Stats"]["Frequency"].is_string());
  EXPECT_TRUE(events[8]["DeviceConfigs"]["Processor"][type]["Stats"]["Count"].is_string());

  // The game-start event of the boot sequence, once GameAnalytics has started.
  launch.analytics().GameStartEvent();
  const auto design = launch.Analytics("GameAnalytics", "NewDesignEvent");
  ASSERT_EQ(design.size(), 1u);
  EXPECT_EQ(design[0]["eventName"], "Game_Started");
  EXPECT_EQ(launch.Analytics("Adjust", "Start").at(0)["environment"], "Production");
}

TEST(StartUp, SessionNumberCountsLaunchesAndTheReportGoesOncePerLaunch) {
  TempFolder save;
  // The save folder outlives the loop body while each world ends with it, so the second round is a
  // new launch on the same store: session 2, with 32 report events in the file, 16 from each
  // launch.
  for (int session = 1; session <= 2; ++session) {
    ServicesWorld launch(save.path());
    launch.sdk->StartMediationPlugin();
    launch.RunSeconds(10);
    EXPECT_EQ(launch.sdk->SeassionNumber(), session);
    EXPECT_TRUE(launch.ads.TimeOf("ShowSplashAd " + std::to_string(session) + " false"));
    EXPECT_EQ(PluginConfigurations(launch).size(), 16u * session);  // the file keeps earlier launches
  }
}

TEST(StartUp, TestingModeChoosesTheAdjustSandbox) {
  TempFolder save;
  ServicesWorld launch(save.path(), {.inTestingMode = true});
  launch.sdk->StartMediationPlugin();
  // Seven seconds are enough here, as Adjust starts five seconds in.
  launch.RunSeconds(7);
  EXPECT_EQ(launch.store->GetInt("InTestingMode", 0), 1);
  EXPECT_EQ(launch.Analytics("Adjust", "Start").at(0)["environment"], "Sandbox");
  EXPECT_EQ(launch.Analytics("Adjust", "Start").at(0)["appToken"], ShippedServicesSettings().adjustAppToken);
}

// A memory size with what it should lead to. The last two fields are the exact texts of the
// report, where booleans are written as "True" and "False".
struct DeviceCase {
  int memoryMB;
  bool startsAdmob;
  bool startsMax;
  const char* below2GB;
  const char* memory;
};

void PrintTo(const DeviceCase& device, std::ostream* out) { *out << device.memoryMB << " MB"; }

class SmallDevices : public ::testing::TestWithParam<DeviceCase> {};

TEST_P(SmallDevices, MemoryDecidesWhichNetworksStartAndWhatTheReportSays) {
  const DeviceCase device = GetParam();
  TempFolder save;
  ServicesWorld launch(save.path(), {.systemMemoryMB = device.memoryMB});
  launch.sdk->StartMediationPlugin();
  launch.RunSeconds(8);
  // The recorder gives no time for a call that was never made, so has_value tells whether the
  // network was started at all.
  EXPECT_EQ(launch.ads.TimeOf("InitializeAdmob").has_value(), device.startsAdmob);
  EXPECT_EQ(launch.ads.TimeOf("InitializeMaxMediation").has_value(), device.startsMax);
  EXPECT_TRUE(launch.ads.TimeOf("ShowSplashAd 1 false"));  // the game still starts
  const std::vector<json> events = PluginConfigurations(launch);
  ASSERT_EQ(events.size(), 16u);
  EXPECT_EQ(events[3]["DeviceConfigs"]["IsBelow2GBRam"], device.below2GB);
  EXPECT_EQ(events[4]["DeviceConfigs"]["Memory"], device.memory);
  // The report says False in every case, even where the network was asked to start: it does not
  // follow from the InitializeAdmob call.
  EXPECT_EQ(events[12]["PluginInitialization"]["Admob"], "False");
  EXPECT_EQ(events[13]["PluginInitialization"]["Max"], "False");
}

// The sizes sit at the edges. Networks stay off at 1024 MB and start at 1025. The reported memory
// drops the fraction: 2900 / 1024 is about 2.8 and reads 2GB, while 3072 gives exactly 3GB.
// IsBelow2GBRam is still True at 2900 and False at 3072.
INSTANTIATE_TEST_SUITE_P(Memory, SmallDevices,
                         ::testing::Values(DeviceCase{1024, false, false, "True", "1GB"},
                                           DeviceCase{1025, true, true, "True", "1GB"},
                                           DeviceCase{2900, true, true, "True", "2GB"},
                                           DeviceCase{3072, true, true, "False", "3GB"}),
                         [](const auto& test) { return std::to_string(test.param.memoryMB) + "MB"; });

}  // namespace
}  // namespace servicestest
