// The services' threads against the main thread, for the thread sanitizer: notifications raised
// on eight threads reach the main thread through ThreadDispatcher, none lost and each thread's in
// order, while frames drain; revenue reports from those threads land whole in analytics.jsonl.
#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "services/ServicesTestWorld.h"

namespace servicestest {
namespace {

constexpr int kThreads = 8;
constexpr int kPerThread = 100000 / kThreads;

TEST(DispatcherThreads, EightThreadsRaiseOneHundredThousandNotificationsNoneLost) {
  TempFolder save;
  ServicesWorld launch(save.path());
  launch.Frame();  // the dispatcher object starts
  std::vector<int> lastSeen(kThreads, -1);
  int received = 0;
  bool inOrder = true;
  std::atomic<int> finished{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      auto queue = launch.context->mainThreadQueueHandle();
      for (int i = 0; i < kPerThread; ++i) {
        KestrowMediation::PostToMainThread(queue, [&, t, i] {
          inOrder = inOrder && lastSeen[t] == i - 1;
          lastSeen[t] = i;
          ++received;
        });
      }
      finished.fetch_add(1);
    });
  }
  while (finished.load() < kThreads) launch.world.RunFrame(ServicesWorld::kFrame);
  for (auto& thread : threads) thread.join();
  launch.world.RunFrame(ServicesWorld::kFrame);
  EXPECT_EQ(received, kThreads * kPerThread);
  EXPECT_TRUE(inOrder);
}

TEST(DispatcherThreads, RevenueReportsAndLogLinesFromManyThreadsStayWhole) {
  TempFolder save;
  ServicesWorld launch(save.path(), {.inTestingMode = true});
  launch.sdk->InitializeStaticValues();  // testing mode on: the paid callbacks log too
  launch.flags().GameAnalyticsInitialization = true;
  launch.flags().FirebaseInitialized = true;
  launch.Frame();
  constexpr int kReports = 200;
  std::atomic<int> finished{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      const platform::MaxAdInfo info{.adUnitIdentifier = "unit-" + std::to_string(t),
                                     .adFormat = "INTER",
                                     .networkName = "Net \"quoted\"",
                                     .networkPlacement = {},
                                     .placement = {},
                                     .revenue = 0.01,
                                     .revenuePrecision = "exact"};
      for (int i = 0; i < kReports; ++i) {
        launch.analytics().InterstitialMaxEvent(info, "Level_End");
        launch.analytics().BannerAdmobEvent({.value = 2500, .currencyCode = "USD", .precision = 0}, "banner");
      }
      finished.fetch_add(1);
    });
  }
  while (finished.load() < kThreads) launch.world.RunFrame(ServicesWorld::kFrame);
  for (auto& thread : threads) thread.join();
  launch.world.RunFrame(ServicesWorld::kFrame);
  const auto lines = launch.Analytics();  // each line parsed
  const auto revenue = launch.Analytics("Adjust", "TrackAdRevenue");
  EXPECT_EQ(revenue.size(), static_cast<std::size_t>(kThreads * kReports * 2));
  const int paidLines = launch.log.Count("OnPaidCallbacks : Max Interstitial On Paid Event Sent");
  EXPECT_EQ(paidLines, kThreads * kReports);
  // The clients' records are refilled per report: no report may take a field of another's.
  std::map<std::string, int> units;
  for (const auto& line : revenue) ++units[line.value("adRevenueUnit", "admob")];
  for (const auto& line : launch.Analytics("AppMetrica", "ReportAdRevenue")) {
    const bool banner = line["adUnitId"] == "banner";
    EXPECT_EQ(line.contains("placement"), !banner);
    EXPECT_EQ(line["adNetwork"], banner ? "Admob_Native" : "Net \"quoted\"");
  }
  EXPECT_EQ(units["admob"], kThreads * kReports);
  for (int t = 0; t < kThreads; ++t) EXPECT_EQ(units["Interstitial_unit-" + std::to_string(t)], kReports);
}

}  // namespace
}  // namespace servicestest
