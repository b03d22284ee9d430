// Cost of the key-value store: cached reads and writes (which game code may do every frame), the
// commits that make changes durable (one synchronous WAL write each), and what that costs a frame
// at its end, with a win's few changed keys or with none.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/store/SqliteKeyValueStore.h"
#include "engine/store/StoreFlusher.h"
#include "support/AllocationCounter.h"

namespace {

namespace fs = std::filesystem;

// A store in a fresh temp folder with the game's usual few hundred keys.
class BenchStore {
 public:
  BenchStore() {
    std::string pattern = (fs::temp_directory_path() / "archery-store-bench-XXXXXX").string();
    folder_ = mkdtemp(pattern.data()) != nullptr ? fs::path(pattern) : fs::path();
    store_ = std::make_unique<engine::SqliteKeyValueStore>(folder_, [](std::string_view) {});
    for (int i = 0; i < 300; ++i) store_->SetInt("LevelStars_" + std::to_string(i), i % 4);
    store_->SetString("PlayerName", "PLAYER 1");
    store_->Flush();
  }
  ~BenchStore() {
    store_.reset();
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }
  engine::SqliteKeyValueStore& store() { return *store_; }

 private:
  fs::path folder_;
  std::unique_ptr<engine::SqliteKeyValueStore> store_;
};

void CountAllocations(benchmark::State& state, const bench::AllocationScope& scope) {
  state.counters["allocs/op"] =
      benchmark::Counter(static_cast<double>(scope.Count()), benchmark::Counter::kAvgIterations);
}

void BM_StoreGetInt(benchmark::State& state) {
  BenchStore fixture;
  engine::SqliteKeyValueStore& store = fixture.store();
  const bench::AllocationScope allocations;
  for (auto _ : state) benchmark::DoNotOptimize(store.GetInt("LevelStars_117"));
  CountAllocations(state, allocations);
}
BENCHMARK(BM_StoreGetInt);

void BM_StoreSetIntSameKey(benchmark::State& state) {
  BenchStore fixture;
  engine::SqliteKeyValueStore& store = fixture.store();
  store.SetInt("GameGold_Pref", 0);
  int coins = 0;
  const bench::AllocationScope allocations;
  for (auto _ : state) store.SetInt("GameGold_Pref", ++coins);
  CountAllocations(state, allocations);
}
BENCHMARK(BM_StoreSetIntSameKey);

void BM_StoreFlushOneChange(benchmark::State& state) {
  BenchStore fixture;
  engine::SqliteKeyValueStore& store = fixture.store();
  int coins = 0;
  for (auto _ : state) {
    store.SetInt("GameGold_Pref", ++coins);
    store.Flush();
  }
}
BENCHMARK(BM_StoreFlushOneChange)->Unit(benchmark::kMillisecond);

void BM_StoreAtomicPurchase(benchmark::State& state) {
  BenchStore fixture;
  engine::SqliteKeyValueStore& store = fixture.store();
  for (auto _ : state) {
    store.Atomically([](platform::KeyValueStore& s) {
      s.SetInt("GameGold_Pref", s.GetInt("GameGold_Pref") - 1);
      s.SetInt("Bought_TaiChiBow", 1);
      s.SetString("Equipped_Bow", "TaiChiBow");
    });
  }
}
BENCHMARK(BM_StoreAtomicPurchase)->Unit(benchmark::kMillisecond);

// The end of a frame in which a level was won: the level, the coins and the level's stars.
void BM_StoreEndOfFrameWithChanges(benchmark::State& state) {
  BenchStore fixture;
  engine::SqliteKeyValueStore& store = fixture.store();
  engine::StoreFlusher flusher(store);
  int level = 0;
  for (auto _ : state) {
    ++level;
    store.SetInt("Level", level);
    store.SetInt("DummyLevel", level);
    store.SetInt("GameGold_Pref", level * 10);
    store.SetInt("LevelStars_" + std::to_string(level % 300), 3);
    flusher.OnEndOfFrame();
  }
}
BENCHMARK(BM_StoreEndOfFrameWithChanges)->Unit(benchmark::kMicrosecond);

// Almost every frame: nothing changed, nothing to write.
void BM_StoreEndOfFrameWithoutChanges(benchmark::State& state) {
  BenchStore fixture;
  engine::StoreFlusher flusher(fixture.store());
  const bench::AllocationScope allocations;
  for (auto _ : state) flusher.OnEndOfFrame();
  CountAllocations(state, allocations);
}
BENCHMARK(BM_StoreEndOfFrameWithoutChanges);

}  // namespace
