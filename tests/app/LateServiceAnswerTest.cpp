// A headless run is a function of its seed: the services' stand-ins answer on threads of their
// own, and however late one answers (a slow machine, a thread held up by the system), the run
// waits for the answer at the frame it is due and plays the same game. Here the remote
// configuration is published through a pipe whose writer holds the values back a while, as a
// fetch on a thread that gets no processor time would.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "app/CommandLine.h"
#include "app/Run.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kPublished = "{}";
constexpr auto kHeldBack = std::chrono::milliseconds(500);

// Every stored key, its kind and value, one line each.
std::string SavedPrefs(const fs::path& saveDir) {
  sqlite3* db = nullptr;
  std::string rows;
  if (sqlite3_open_v2((saveDir / "prefs.sqlite").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs ORDER BY key", -1, &statement, nullptr);
    while (sqlite3_step(statement) == SQLITE_ROW) {
      for (int column = 0; column < 3; ++column) {
        rows += reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        rows += column < 2 ? '|' : '\n';
      }
    }
    sqlite3_finalize(statement);
  }
  sqlite3_close(db);
  return rows;
}

struct Played {
  std::string report;
  std::string prefs;
};

Played Play(const fs::path& saveDir, const fs::path& remoteConfig) {
  app::Options options;
  options.headless = true;
  options.autoplay = true;
  options.seed = 7;
  options.seconds = 20.0f;
  options.saveDir = saveDir.string();
  options.remoteConfig = remoteConfig.string();
  ::testing::internal::CaptureStdout();
  const int status = app::Run(options);
  Played played{::testing::internal::GetCapturedStdout(), SavedPrefs(saveDir)};
  EXPECT_EQ(status, 0);
  return played;
}

TEST(LateServiceAnswer, AHeadlessRunWaitsForItAndPlaysTheSameGame) {
  const testsupport::TempFolder root;
  const fs::path file = root.path() / "remote-config.json";
  std::ofstream(file) << kPublished;
  const Played onTime = Play(root.path() / "on-time", file);

  const fs::path pipe = root.path() / "remote-config.pipe";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  // Opening a pipe to write waits for its reader: the stand-in's thread, which then waits for
  // the values.
  std::thread publisher([&] {
    std::this_thread::sleep_for(kHeldBack);
    const int writer = open(pipe.c_str(), O_WRONLY);
    if (writer < 0) return;
    EXPECT_EQ(write(writer, kPublished, std::strlen(kPublished)), static_cast<ssize_t>(std::strlen(kPublished)));
    close(writer);
  });
  const Played late = Play(root.path() / "late", pipe);
  // Should the run not have read the pipe, a reader of our own lets the publisher end.
  const int reader = open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
  publisher.join();
  close(reader);

  EXPECT_NE(onTime.report.find("progress: tutorial complete"), std::string::npos) << onTime.report;
  EXPECT_EQ(late.report, onTime.report);
  EXPECT_EQ(late.prefs, onTime.prefs);
}

}  // namespace
