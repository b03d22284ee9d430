// The per-event cost of the analytics fan-out on the stand-in clients, as a level's events and a
// paid impression reach analytics.jsonl: its time and the heap allocations each event makes once
// the kept buffers have grown (allocs_per_event, to stay at 0).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/sdk/AdjustStandIn.h"
#include "engine/sdk/AppMetricaStandIn.h"
#include "engine/sdk/GameAnalyticsStandIn.h"
#include "engine/sdk/JsonLinesWriter.h"
#include "engine/store/SqliteKeyValueStore.h"
#include "platform/log/Log.h"
#include "services/AdjustEventScript.h"
#include "services/AppmetricaAnalytics.h"
#include "services/AppmetricaEventScript.h"
#include "services/MainThreadQueue.h"
#include "services/Print.h"
#include "services/SDKFlags.h"
#include "support/AllocationCounter.h"

namespace {

namespace fs = std::filesystem;

constexpr int kWarmUpEvents = 4;  // the buffers grow to these events' sizes first

// The clients over one analytics.jsonl in a fresh temp folder, and the package's event scripts.
class AnalyticsFixture {
 public:
  // Objects are built in dependency order: the writer before the three clients handed it, then the
  // clients, store and Print before the reporters made from them. mkdtemp replaces the X's inside
  // pattern itself, so the same string names the new folder afterwards.
  AnalyticsFixture() {
    std::string pattern = (fs::temp_directory_path() / "archery-analytics-bench-XXXXXX").string();
    folder_ = mkdtemp(pattern.data()) != nullptr ? fs::path(pattern) : fs::path();
    store_ = std::make_unique<engine::SqliteKeyValueStore>(folder_, [](std::string_view) {});
    writer_ = std::make_unique<engine::JsonLinesWriter>(folder_ / "analytics.jsonl", [](std::string_view) {});
    appmetricaKit_ = std::make_unique<engine::AppMetricaStandIn>(*writer_);
    adjustKit_ = std::make_unique<engine::AdjustStandIn>(*writer_);
    gameAnalyticsKit_ = std::make_unique<engine::GameAnalyticsStandIn>(*writer_);
    print_ = std::make_unique<KestrowMediation::Print>(log_, *store_, flags_, queue_);
    appmetrica_ = std::make_unique<KestrowMediation::AppmetricaAnalytics>(*appmetricaKit_, *print_);
    appmetricaRevenue_ = std::make_unique<KestrowMediation::AppmetricaEventScript>(*appmetricaKit_);
    adjust_ = std::make_unique<KestrowMediation::AdjustEventScript>(*adjustKit_);
  }
  // The writer and the store go before their folder is removed. The other members are destroyed
  // after this body, when both are already gone, so a client or reporter must not report from its
  // destructor. The error_code overload keeps a failed removal from throwing out of a destructor.
  ~AnalyticsFixture() {
    writer_.reset();
    store_.reset();
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }

  // A classic level's end as AnalyticsManager reports it to AppMetrica and GameAnalytics.
  void LevelEnd(const std::vector<std::string>& path) {
    // One call makes two reports by different routes: AppMetrica gets the path's parts through
    // AppmetricaAnalytics, while GameAnalytics gets a finished event name straight at its client.
    // The counter therefore shows the sum for both.
    appmetrica_->ReportCustomEvent(KestrowMediation::AnalyticsType::GameData, path);
    gameAnalyticsKit_->NewProgressionEvent(platform::GAProgressionStatus::Complete, "Win_Level_12_Classic");
  }

  // A MAX interstitial's paid impression, to AppMetrica, Adjust and GameAnalytics.
  void PaidImpression(const platform::MaxAdInfo& info) {
    // Three reports count as one event. Adjust takes the whole info, while AppMetrica takes picked
    // fields and its own AdFormat enum, a separate type from the one passed here.
    adjust_->MaxAdRevenue(info, KestrowMediation::AdFormat::Interstitial);
    appmetricaRevenue_->ReportAdRevenue(info.revenue, KestrowMediation::AppmetricaAnalytics::AdFormat::Interstitial,
                                        info.networkName, info.adUnitIdentifier, "ClassicMode_OnLevelComplete");
    gameAnalyticsKit_->NewAdEvent(platform::GAAdAction::Show, platform::GAAdType::Interstitial, "max",
                                  "ClassicMode_OnLevelComplete");
  }

 private:
  fs::path folder_;
  // The log, flags and queue are declared before the pointers because members are destroyed in
  // reverse order, so they outlive print_, which was built on them.
  platform::Log log_;
  KestrowMediation::SDKFlags flags_;
  KestrowMediation::MainThreadQueue queue_;
  std::unique_ptr<engine::SqliteKeyValueStore> store_;
  std::unique_ptr<engine::JsonLinesWriter> writer_;
  std::unique_ptr<engine::AppMetricaStandIn> appmetricaKit_;
  std::unique_ptr<engine::AdjustStandIn> adjustKit_;
  std::unique_ptr<engine::GameAnalyticsStandIn> gameAnalyticsKit_;
  std::unique_ptr<KestrowMediation::Print> print_;
  std::unique_ptr<KestrowMediation::AppmetricaAnalytics> appmetrica_;
  std::unique_ptr<KestrowMediation::AppmetricaEventScript> appmetricaRevenue_;
  std::unique_ptr<KestrowMediation::AdjustEventScript> adjust_;
};

// Opens a new scope around each timed event, so allocations from the fixture and the warm-up stay
// out of the total. The count is process-wide: another thread allocating during an event would be
// added too.
template <typename Event>
void CountPerEvent(benchmark::State& state, Event event) {
  for (int i = 0; i < kWarmUpEvents; ++i) event();
  std::uint64_t allocations = 0;
  for (auto _ : state) {
    const bench::AllocationScope scope;
    event();
    allocations += scope.Count();
  }
  // The average keeps its fraction: 3 allocations over 1000 events give 0.003, so even a rare
  // buffer growth shows as more than 0.
  state.counters["allocs_per_event"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

void BM_AnalyticsLevelEnd(benchmark::State& state) {
  AnalyticsFixture fixture;
  // Built once, outside the counted call, so the vector and its strings add nothing to the event's
  // allocations.
  const std::vector<std::string> path = {"Classic", "Level_12", "Complete"};
  CountPerEvent(state, [&] { fixture.LevelEnd(path); });
}
BENCHMARK(BM_AnalyticsLevelEnd)->Unit(benchmark::kMicrosecond);

void BM_AnalyticsPaidImpression(benchmark::State& state) {
  AnalyticsFixture fixture;
  // The same info is passed on each iteration, so the timed events carry the same text as the
  // warm-up ones that grew the buffers.
  const platform::MaxAdInfo info{.adUnitIdentifier = "a1b2c3d4e5f60718",
                                 .adFormat = "INTER",
                                 .networkName = "Stand-In Network",
                                 .networkPlacement = "a1b2c3d4e5f60718",
                                 .placement = "",
                                 .revenue = 0.0123,
                                 .revenuePrecision = "estimated"};
  CountPerEvent(state, [&] { fixture.PaidImpression(info); });
}
BENCHMARK(BM_AnalyticsPaidImpression)->Unit(benchmark::kMicrosecond);

}  // namespace
