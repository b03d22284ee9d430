// The store written from several threads at once, as the services package does from its
// callback threads while the game writes on the main thread.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "store/TempSaveFolder.h"

namespace {

using storetest::TempSaveFolder;

constexpr int kThreads = 4;
constexpr int kRounds = 60;

// Each thread adds to a shared counter and its mirror as one group (a read-modify-write that must
// not lose another thread's increment), writes and deletes its own keys, and flushes now and then;
// a reader checks that it never sees the counter and its mirror apart.
TEST(ConcurrentStore, GroupsStayWholeAndNoWriteIsLost) {
  TempSaveFolder folder;
  auto store = folder.Open();
  std::atomic<bool> writing{true};
  std::atomic<int> torn{0};

  std::thread reader([&] {
    while (writing) {
      store->Atomically([&](platform::KeyValueStore& s) {
        if (s.GetInt("counter") != s.GetInt("mirror")) ++torn;
      });
      (void)store->GetString("thread_0_name");
      (void)store->HasKey("counter");
    }
  });
  std::vector<std::thread> writers;
  for (int t = 0; t < kThreads; ++t) {
    writers.emplace_back([&, t] {
      const std::string own = "thread_" + std::to_string(t);
      for (int round = 1; round <= kRounds; ++round) {
        store->Atomically([](platform::KeyValueStore& s) {
          const int next = s.GetInt("counter") + 1;
          s.SetInt("counter", next);
          s.SetInt("mirror", next);
        });
        store->SetInt(own, round);
        store->SetString(own + "_name", std::to_string(round));
        store->SetInt(own + "_scratch", round);
        store->DeleteKey(own + "_scratch");
        if (round % 10 == 0) store->Flush();
      }
    });
  }
  for (auto& writer : writers) writer.join();
  writing = false;
  reader.join();

  EXPECT_EQ(torn, 0);
  store->Flush();
  store.reset();
  auto reopened = folder.Open();
  EXPECT_EQ(reopened->GetInt("counter"), kThreads * kRounds);
  EXPECT_EQ(reopened->GetInt("mirror"), kThreads * kRounds);
  for (int t = 0; t < kThreads; ++t) {
    const std::string own = "thread_" + std::to_string(t);
    EXPECT_EQ(reopened->GetInt(own), kRounds);
    EXPECT_EQ(reopened->GetString(own + "_name"), std::to_string(kRounds));
    EXPECT_FALSE(reopened->HasKey(own + "_scratch"));
  }
  EXPECT_TRUE(folder.log.empty());
}

}  // namespace
