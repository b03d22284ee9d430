// A game killed at any moment (the OS ending a paused app, a crash, a pulled battery) leaves a
// sound save file holding exactly what was flushed: never half of an atomic group.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <thread>

#include "store/TempSaveFolder.h"

namespace {

namespace fs = std::filesystem;
using storetest::TempSaveFolder;

// Each round commits a pair and its text as one group, then a plain value with a flush, and then
// reports the round number through `report`. Runs in the child process until it is killed.
[[noreturn]] void WriteUntilKilled(const fs::path& folder, int report) {
  engine::SqliteKeyValueStore store(folder, [](std::string_view) {});
  for (int round = store.GetInt("first") + 1;; ++round) {
    store.Atomically([round](platform::KeyValueStore& s) {
      s.SetInt("first", round);
      s.SetString("text", std::to_string(round));
      s.SetInt("second", round);
    });
    store.SetInt("plain", round);
    store.Flush();
    if (write(report, &round, sizeof round) != sizeof round) _exit(1);
  }
}

// Kills and reaps the child however the test leaves.
struct ChildProcess {
  pid_t pid = -1;
  int Kill() {
    int status = 0;
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    pid = -1;
    return status;
  }
  ~ChildProcess() {
    if (pid > 0) Kill();
  }
};

std::string IntegrityCheck(const fs::path& file) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
  sqlite3_stmt* check = nullptr;
  std::string verdict = "cannot run integrity_check";
  if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr) == SQLITE_OK &&
      sqlite3_step(check) == SQLITE_ROW) {
    verdict = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
  }
  sqlite3_finalize(check);
  sqlite3_close(db);
  return verdict;
}

int LastReported(int from, int last) {
  int round = 0;
  while (read(from, &round, sizeof round) == sizeof round) last = std::max(last, round);
  return last;
}

TEST(KilledWriter, LeavesASoundFileWithEveryFlushAndNoHalfGroup) {
  TempSaveFolder folder;
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> killAfterUs(0, 30000);

  for (int attempt = 0; attempt < 8; ++attempt) {
    int channel[2];
    ASSERT_EQ(pipe(channel), 0);
    ChildProcess child{fork()};
    ASSERT_GE(child.pid, 0);
    if (child.pid == 0) {
      close(channel[0]);
      WriteUntilKilled(folder.path(), channel[1]);
    }
    close(channel[1]);
    int running = 0;
    ASSERT_EQ(read(channel[0], &running, sizeof running), sizeof running);
    std::this_thread::sleep_for(std::chrono::microseconds(killAfterUs(random)));
    const int status = child.Kill();
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "writer ended by itself";
    const int reported = LastReported(channel[0], running);
    close(channel[0]);

    EXPECT_EQ(IntegrityCheck(folder.file()), "ok");
    auto store = folder.Open();
    const int round = store->GetInt("first");
    EXPECT_EQ(store->GetInt("second"), round);
    EXPECT_EQ(store->GetString("text"), std::to_string(round));
    EXPECT_GE(round, reported);      // every reported round was flushed before it was reported
    EXPECT_LE(round, reported + 1);  // and at most the round in progress got through
    const int plain = store->GetInt("plain");
    EXPECT_TRUE(plain == round || plain == round - 1) << plain << " after round " << round;
    EXPECT_TRUE(folder.log.empty());
  }
}

}  // namespace
