// Cost of painting the game's icon atlas, paid once per world when its first icon is drawn.
#include <benchmark/benchmark.h>

#include "content/GameData.h"
#include "content/icons/IconAtlas.h"

namespace {

void BM_PaintIconAtlas(benchmark::State& state) {
  const auto catalogue = content::SpriteCatalogue::Load(content::DataFolder() / "sprites.json");
  const content::icons::IconAtlas atlas(catalogue);
  for (auto _ : state) benchmark::DoNotOptimize(atlas.Paint());
}
BENCHMARK(BM_PaintIconAtlas)->Unit(benchmark::kMillisecond);

}  // namespace
