// A save folder that cannot be written is the same for every writer of the real game: the run
// plays in memory, exits with 0, and one line says that progress will not be kept.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "app/CommandLine.h"
#include "app/Run.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Each case spoils the save folder in its own way before a short headless run, which must still
// return 0. The test then reads the run's log, kept beside the save folder so that it stays
// writable, and counts the lines that name the folder.
struct FolderCase {
  const char* name;
  std::function<void(const fs::path& saveDir)> make;
  bool needsPermissions = false;  // permissions do not stop root
};

// GoogleTest finds this overload by argument type and prints the case's name in place of its raw
// bytes.
void PrintTo(const FolderCase& c, std::ostream* out) { *out << c.name; }

class UnwritableSaveFolder : public ::testing::TestWithParam<FolderCase> {};

TEST_P(UnwritableSaveFolder, RunsInMemoryWithOneLine) {
  if (GetParam().needsPermissions && geteuid() == 0) GTEST_SKIP() << "root writes any folder";
  const testsupport::TempFolder root;
  const fs::path saveDir = root.path() / "save";
  GetParam().make(saveDir);
  app::Options options;
  options.headless = true;
  options.seconds = 3.0f;
  options.saveDir = saveDir.string();
  options.logFile = (root.path() / "run.log").string();
  EXPECT_EQ(app::Run(options), 0);
  // Gives the owner write access back before the temporary root goes out of scope.
  chmod(saveDir.c_str(), 0755);

  std::ifstream log(root.path() / "run.log");
  int notices = 0;
  // Lines that do not name the folder are skipped. Exactly one may remain, so a second writer that
  // complained about the same folder would fail the count.
  for (std::string line; std::getline(log, line);) {
    if (line.find(saveDir.string()) == std::string::npos) continue;
    ++notices;
    EXPECT_TRUE(line.starts_with("warning: save folder ")) << line;
    EXPECT_TRUE(line.ends_with(": progress will not be kept this run")) << line;
  }
  EXPECT_EQ(notices, 1);
}

INSTANTIATE_TEST_SUITE_P(App, UnwritableSaveFolder,
                         ::testing::Values(FolderCase{"FileInPlaceOfTheFolder",
                                                      [](const fs::path& saveDir) {
                                                        // The temporary stream closes at the end of the
                                                        // statement, so the file is on disk before the run
                                                        // starts. It blocks the folder for root too, so this
                                                        // case needs no permissions.
                                                        std::ofstream(saveDir) << "not a folder";
                                                      }},
                                           FolderCase{"ReadOnlyFolder",
                                                      [](const fs::path& saveDir) {
                                                        fs::create_directories(saveDir);
                                                        // Mode 0555 lets the folder be listed and entered,
                                                        // but nothing can be created in it. The folder has
                                                        // to exist before its mode can be set.
                                                        chmod(saveDir.c_str(), 0555);
                                                      },
                                                      true}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
