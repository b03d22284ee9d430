// Device facts read from this machine, and the settings that make a run play another device.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/device/AddressChanges.h"
#include "engine/device/InstallDevice.h"
#include "engine/device/SystemProbe.h"

using platform::DeviceSettings;
using platform::NetworkReachability;

namespace {

// Compares the device facts with the machine the test runs on, then with settings that replace
// them, and follows the parts that change over time. InstallDeviceInfo() puts the facts into a
// world; polls for finished URL openers and low memory happen as that world runs frames, so tests
// have to step frames to see them. Log sinks collect the warnings that report a refused URL or a
// failed opener.
TEST(DeviceInfo, ReadsPlausibleFactsFromThisMachine) {
  platform::World world;
  const auto& device = engine::InstallDeviceInfo(world);
  EXPECT_GT(device.systemMemoryMB(), 256);
  // The bound is 67,108,864 MB, or 64 TB.
  EXPECT_LT(device.systemMemoryMB(), 64 * 1024 * 1024);
  EXPECT_GT(device.graphicsMemoryMB(), 0);
  EXPECT_FALSE(device.processorType().empty());
  // Zero is allowed here, unlike for the memory sizes, so a machine that does not tell its
  // frequency passes.
  EXPECT_GE(device.processorFrequencyMHz(), 0);
  EXPECT_LT(device.processorFrequencyMHz(), 10000);
  EXPECT_EQ(device.processorCount(), static_cast<int>(::sysconf(_SC_NPROCESSORS_ONLN)));
  EXPECT_EQ(device.deviceType(), platform::DeviceType::Desktop);
  const int available = engine::ReadAvailableMemoryMB();
  EXPECT_GT(available, 0);
  EXPECT_LE(available, device.systemMemoryMB());
}

TEST(DeviceInfo, SettingsOverrideTheMachine) {
  platform::World world;
  DeviceSettings settings;
  settings.systemMemoryMB = 1024;
  settings.graphicsMemoryMB = 256;
  settings.reachability = NetworkReachability::NotReachable;
  settings.applicationVersion = "1.2.3";
  settings.installerName = "com.android.vending";
  auto& device = engine::InstallDeviceInfo(world, settings);
  // 200 frames of 0.02 s are 4 s of game time.
  for (int i = 0; i < 200; ++i) world.RunFrame(0.02f);  // polls do not undo an override
  EXPECT_EQ(device.systemMemoryMB(), 1024);
  EXPECT_EQ(device.graphicsMemoryMB(), 256);
  EXPECT_EQ(device.reachability(), NetworkReachability::NotReachable);
  EXPECT_EQ(device.applicationVersion(), "1.2.3");
  EXPECT_EQ(device.installerName(), "com.android.vending");
}

TEST(DeviceInfo, ReachabilityNamesRoundTrip) {
  for (auto r : {NetworkReachability::NotReachable, NetworkReachability::ReachableViaCarrierDataNetwork,
                 NetworkReachability::ReachableViaLocalAreaNetwork}) {
    EXPECT_EQ(platform::ReachabilityFromName(platform::NameOf(r)), r);
  }
  EXPECT_EQ(platform::NameOf(NetworkReachability::ReachableViaCarrierDataNetwork), "ReachableViaCarrierDataNetwork");
  // An unknown name gives an empty optional, not a default kind of network.
  EXPECT_EQ(platform::ReachabilityFromName("Wifi"), std::nullopt);
  // The kind is told from the interface's name. "wwan0" and "wlp2s0" both start with "w", so the
  // first letter alone cannot decide; wired and wireless LAN count as the same kind.
  EXPECT_EQ(engine::ReachabilityOfInterface("wwan0"), NetworkReachability::ReachableViaCarrierDataNetwork);
  EXPECT_EQ(engine::ReachabilityOfInterface("eth0"), NetworkReachability::ReachableViaLocalAreaNetwork);
  EXPECT_EQ(engine::ReachabilityOfInterface("wlp2s0"), NetworkReachability::ReachableViaLocalAreaNetwork);
}

TEST(DeviceInfo, OpenUrlAcceptsWebMailAndSettingsOnlyAndRecordsHeadless) {
  platform::World world;
  std::vector<std::string> warnings;
  world.log().AddSink([&](std::string_view line) { warnings.emplace_back(line); });
  auto& device = engine::InstallDeviceInfo(world);
  struct UrlCase {
    const char* url;
    bool accepted;
  };
  // The scheme is matched without regard to case. Refused are a leading dash, which a program
  // could take for an option, any space or line break, a web URL without "//" or without a host,
  // and a mail URL without an address.
  const UrlCase cases[] = {
      {"https://example.com/privacy", true},
      {"http://example.com", true},
      {"HTTPS://EXAMPLE.COM", true},
      {"mailto:support@example.com", true},
      {"settings:wifi", true},
      {"", false},
      {"javascript:alert(1)", false},
      {"file:///etc/passwd", false},
      {"-https://example.com", false},
      {"https://exa mple.com", false},
      {"https://", false},
      {"https:///etc", false},
      {"https:example.com", false},
      {"mailto:", false},
      {"https://example.com/\n--help", false},
      {"example.com", false},
      {"market://details?id=x", false},
  };
  // Gathers the accepted URLs in the order of the calls, as openedUrls() must list them: exactly
  // as given, upper case included, and with no refused one among them.
  std::vector<std::string> expectedOpened;
  for (const UrlCase& c : cases) {
    EXPECT_EQ(device.OpenURL(c.url), c.accepted) << c.url;
    if (c.accepted) expectedOpened.emplace_back(c.url);
  }
  EXPECT_EQ(device.openedUrls(), expectedOpened);
  // The scheme and 3000 letters make 3008 characters, which is refused although a short URL of the
  // same form is accepted.
  EXPECT_EQ(device.OpenURL(std::string(3000, 'a').insert(0, "https://")), false);
  ASSERT_FALSE(warnings.empty());
}

// The opener is a script that writes its first argument to a file beside itself: the URL must
// arrive whole and untouched, shell characters included.
TEST(DeviceInfo, LaunchesTheOpenerWithTheUrlAsItsOwnArgument) {
  // The process id keeps test runs that go on at the same time out of each other's folder.
  const auto dir = std::filesystem::temp_directory_path() / ("device_test_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const auto opener = dir / "opener";
  // The temporary stream closes at the end of the statement, so the script is complete before it
  // is started. printf adds no line break, and "$0.out" puts the result beside the script as
  // "opener.out".
  std::ofstream(opener) << "#!/bin/sh\nprintf '%s' \"$1\" > \"$0.out\"\n";
  // Gives the owner the right to execute the script, without which it could not be started by its
  // path.
  std::filesystem::permissions(opener, std::filesystem::perms::owner_all);

  platform::World world;
  std::vector<std::string> warnings;
  world.log().AddSink([&](std::string_view line) { warnings.emplace_back(line); });
  DeviceSettings settings;
  settings.launchUrls = true;
  settings.urlOpener = opener.string();
  // As long as one frame below, so the opener is looked after about once a frame.
  settings.pollSeconds = 0.02f;
  auto& device = engine::InstallDeviceInfo(world, settings);
  // A shell would split this at ";" and "&", run both substitutions and trip over the quotes. It
  // can arrive unchanged only if it is passed as one argument with no shell reading it.
  const std::string url = "https://example.com/a?q=1;rm&x=$(id)`id`'\"";
  ASSERT_TRUE(device.OpenURL(url));
  const auto written = dir / "opener.out";
  // The opener runs in real time while frames only advance game time, so each turn also sleeps 2
  // ms: about a second of waiting at most.
  for (int i = 0; i < 500 && !std::filesystem::exists(written); ++i) {
    world.RunFrame(0.02f);
    ::usleep(2000);
  }
  for (int i = 0; i < 50; ++i) world.RunFrame(0.02f);  // lets the poll collect the child
  std::ifstream in(written);
  // The extra parentheses around the first iterator keep this from being parsed as a function
  // declaration.
  const std::string received((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(received, url);
  EXPECT_TRUE(warnings.empty());
  std::filesystem::remove_all(dir);
}

// Covers the two moments of failure. A program that cannot be found makes OpenURL() return false
// at once; one that starts and then fails has already returned true, so a later poll has to report
// it.
TEST(DeviceInfo, AnOpenerThatFailsOrIsMissingIsReported) {
  platform::World world;
  std::vector<std::string> warnings;
  world.log().AddSink([&](std::string_view line) { warnings.emplace_back(line); });
  DeviceSettings settings;
  settings.launchUrls = true;
  settings.pollSeconds = 0.02f;
  settings.urlOpener = "no-such-program-for-urls";
  EXPECT_FALSE(engine::InstallDeviceInfo(world, settings).OpenURL("https://example.com"));
  ASSERT_EQ(warnings.size(), 1u);

  // A second world gets its own device, while its sink adds to the same list, so the new warning
  // is the second entry.
  platform::World other;
  other.log().AddSink([&](std::string_view line) { warnings.emplace_back(line); });
  // The standard command "false" starts normally and exits with a failure status.
  settings.urlOpener = "false";
  auto& device = engine::InstallDeviceInfo(other, settings);
  EXPECT_TRUE(device.OpenURL("https://example.com"));
  // Ends as soon as the second warning is there; otherwise it gives up after about a second of
  // sleeping.
  for (int i = 0; i < 500 && warnings.size() < 2; ++i) {
    other.RunFrame(0.02f);
    ::usleep(2000);
  }
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_NE(warnings[1].find("failed to open https://example.com"), std::string::npos) << warnings[1];
}

// Reachability is read again only after the machine's links or addresses change: on a quiet
// machine the route socket, once drained, tells of none, and asking again never waits.
TEST(DeviceInfo, AddressChangesAreHeardWithoutWaitingAndNoneOnAQuietMachine) {
  engine::AddressChanges changes;
  changes.Arrived();  // whatever came before it listened
  EXPECT_FALSE(changes.Arrived());
  EXPECT_FALSE(changes.Arrived());
}

TEST(DeviceInfo, LowMemoryIsRaisedByTheHostAndOnceWhenMemoryRunsLow) {
  platform::World world;
  DeviceSettings settings;
  settings.lowMemoryThresholdMB = 1 << 30;  // more than any machine has: always under it
  settings.pollSeconds = 0.1f;
  auto& device = engine::InstallDeviceInfo(world, settings);
  int raised = 0;
  device.lowMemory.Subscribe([&] { ++raised; });
  // Raised by the host, this reaches subscribers at once, without a poll, and does not use up the
  // one the polls raise.
  device.RaiseLowMemory();
  EXPECT_EQ(raised, 1);
  for (int i = 0; i < 50; ++i) world.RunFrame(0.02f);  // ten polls, all under the threshold
  // One from the host and one from the polls: 50 frames of 0.02 s are 1 s, or ten polls of 0.1 s,
  // and memory that stays low is reported only by the first of them.
  EXPECT_EQ(raised, 2);
}

}  // namespace
