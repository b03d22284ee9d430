// SIGTERM and SIGINT end a run of the real game like a quit: the frame loop stops, the run
// report is written, the exit status is 0, and every change the player earned is in the save.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "app/CommandLine.h"
#include "app/Run.h"
#include "engine/store/SqliteKeyValueStore.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& file) {
  std::ifstream in(file);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct StopCase {
  const char* name;
  int signal;
  const char* note;
};

void PrintTo(const StopCase& c, std::ostream* out) { *out << c.name; }

class StopSignal : public ::testing::TestWithParam<StopCase> {};

TEST_P(StopSignal, EndsTheRunCleanlyWithTheProgressSaved) {
  const testsupport::TempFolder root;
  const fs::path saveDir = root.path() / "save";
  const fs::path log = root.path() / "run.log";
  const fs::path report = root.path() / "report.txt";
  app::Options options;
  options.headless = true;
  options.autoplay = true;
  options.seconds = 600.0f;
  options.saveDir = saveDir.string();
  options.logFile = log.string();

  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    if (!std::freopen(report.c_str(), "w", stdout)) _exit(3);
    const int code = app::Run(options);
    std::fflush(stdout);  // _exit does not
    _exit(code);
  }
  // The first level loads once the tutorial is won: stop the run while it plays.
  while (ReadText(log).find("Curr Level is: 0") == std::string::npos) {
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, WNOHANG), 0) << "the run ended before the first level";
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  kill(child, GetParam().signal);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_NE(ReadText(report).find(GetParam().note), std::string::npos) << ReadText(report);
  EXPECT_NE(ReadText(report).find("progress: tutorial complete"), std::string::npos) << ReadText(report);
  engine::SqliteKeyValueStore saved(saveDir, [](std::string_view line) { ADD_FAILURE() << line; });
  EXPECT_EQ(saved.GetInt("TutorialComplete"), 1);
}

INSTANTIATE_TEST_SUITE_P(App, StopSignal,
                         ::testing::Values(StopCase{"Terminate", SIGTERM, "stopped by signal 15 (SIGTERM)"},
                                           StopCase{"Interrupt", SIGINT, "stopped by signal 2 (SIGINT)"}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
