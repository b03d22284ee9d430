// A first launch of the real game, headless, through the host the executable uses: the splash
// and the services start-up end in the tutorial, and the analytics log holds the launch report.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Run.h"

namespace {

// A missing file gives an empty list, as the first getline fails; a line that is not valid JSON
// throws and so fails the test.
std::vector<nlohmann::json> ReadJsonLines(const std::filesystem::path& file) {
  std::vector<nlohmann::json> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

TEST(FirstLaunch, ReportsTheLaunchAndOpensTheTutorial) {
  const auto saveDir = std::filesystem::path(::testing::TempDir()) / "archery-first-launch";
  // The folder has a fixed name, so a save left by an earlier run would make this a later launch.
  std::filesystem::remove_all(saveDir);
  app::Options options;
  options.headless = true;
  options.saveDir = saveDir.string();
  options.seconds = 12.0f;
  options.logFile = (saveDir / "run.log").string();
  // The log file lies in the folder removed above, so the folder is made again before the run.
  std::filesystem::create_directories(saveDir);
  ASSERT_EQ(app::Run(options), 0);

  const std::vector<nlohmann::json> events = ReadJsonLines(saveDir / "analytics.jsonl");
  int pluginReports = 0;
  bool gameStarted = false;
  for (const auto& event : events) {
    const std::string text = event.dump();
    // Adds one for each event holding the text anywhere, however often it occurs there.
    pluginReports += text.find("PluginConfigurations") != std::string::npos;
    // The empty defaults let an event without these keys count as no match instead of throwing.
    gameStarted |= event.value("service", "") == "GameAnalytics" && event.value("eventName", "") == "Game_Started";
  }
  EXPECT_EQ(pluginReports, 16);
  EXPECT_TRUE(gameStarted);

  std::ifstream log(saveDir / "run.log");
  const std::string written((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
  // The three scene lines are looked for separately, so their order in the log is not checked.
  EXPECT_NE(written.find("scene loaded: Splash (0, single)"), std::string::npos);
  EXPECT_NE(written.find("scene loaded: ClassicModeDesert (4, single)"), std::string::npos);
  EXPECT_NE(written.find("scene loaded: ClassicModeController (2, additive)"), std::string::npos);
}

}  // namespace
