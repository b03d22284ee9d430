// Cost of UI text: laying out captions and body text every frame (which must not allocate once
// the layout's buffers have grown) and the atlases at start: baked (the first run) and read
// back from the disk cache (every later one).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/render/text/FontSet.h"
#include "engine/render/text/TextLayout.h"
#include "support/AllocationCounter.h"
#include "support/TempFolder.h"

namespace {

using engine::FitRange;
using engine::HorizontalAlignment;
using engine::TextStyle;
using engine::VerticalAlignment;

// The fonts load on the first call and are then shared by the layout benchmarks. LayOutEachFrame
// makes that call before its timed loop, so loading is neither timed nor counted.
engine::FontSet& Fonts() {
  static engine::FontSet fonts = engine::FontSet::LoadDejaVuSans();
  return fonts;
}

// The escapes are two-byte UTF-8 sequences, which put letters outside ASCII through the layout. A
// hex escape swallows any hex digits after it, so the character that follows one must not be 0-9
// or a-f.
const std::string kParagraph =
    "Hit the bullseye three times in a row to earn a golden arrow. Wind grows stronger in later levels, so watch "
    "the flag before you release. Ren\xC3\xA9 and \xC5\x81ucja already did.";

void LayOutEachFrame(benchmark::State& state, const std::string& text, const platform::Rect& box,
                     const TextStyle& style) {
  // One layout is reused throughout, and the call before the scope opens grows its buffers. Making
  // a new layout per iteration would measure that growth instead of the steady state.
  engine::TextLayout layout;
  layout.Layout(Fonts(), text, box, style);
  const bench::AllocationScope allocations;
  for (auto _ : state) {
    layout.Layout(Fonts(), text, box, style);
    benchmark::DoNotOptimize(layout.quads().data());
  }
  // The right side of the assignment is evaluated first, so the count is read before the counter
  // map inserts its entry. kAvgIterations then divides the loop's total by the iterations.
  state.counters["allocs/op"] =
      benchmark::Counter(static_cast<double>(allocations.Count()), benchmark::Counter::kAvgIterations);
  state.counters["glyphs"] = static_cast<double>(layout.quads().size());
}

void BM_TextLayoutCaption(benchmark::State& state) {
  TextStyle style;
  style.font = engine::FontWeight::Bold;
  style.size = 72;
  style.horizontal = HorizontalAlignment::Center;
  style.vertical = VerticalAlignment::Middle;
  LayOutEachFrame(state, "LEVEL 12", {20, 840, 500, 100}, style);
}
BENCHMARK(BM_TextLayoutCaption);

void BM_TextLayoutWrappedParagraph(benchmark::State& state) {
  TextStyle style;
  style.size = 20;
  style.wrap = true;
  LayOutEachFrame(state, kParagraph, {20, 200, 500, 300}, style);
}
BENCHMARK(BM_TextLayoutWrappedParagraph);

// The size is left at its default and bestFit gives a range of 10 to 64 instead, so this case adds
// the cost of choosing a size to that of wrapping.
void BM_TextLayoutBestFitParagraph(benchmark::State& state) {
  TextStyle style;
  style.wrap = true;
  style.bestFit = FitRange{10, 64};
  LayOutEachFrame(state, kParagraph, {20, 200, 300, 120}, style);
}
BENCHMARK(BM_TextLayoutBestFitParagraph);

void BM_TextBakeDejaVuSans(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(engine::FontSet::LoadDejaVuSans());
}
// Baking is held to 3 iterations, and wall time is reported rather than the main thread's CPU
// time.
BENCHMARK(BM_TextBakeDejaVuSans)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_TextAtlasFromCache(benchmark::State& state) {
  const testsupport::TempFolder folder;
  const engine::BlobCache cache(folder.path());
  // This untimed load fills the empty cache, so the timed loads find the atlases on disk.
  engine::FontSet::LoadDejaVuSans({}, &cache);
  for (auto _ : state) benchmark::DoNotOptimize(engine::FontSet::LoadDejaVuSans({}, &cache));
}
BENCHMARK(BM_TextAtlasFromCache)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
