// Start-up cost of the synthesised sounds: the whole bank as the game makes it (threaded), and
// the heaviest recipes alone, one thread each.
#include <benchmark/benchmark.h>

#include "engine/audio/synth/SoundBank.h"
#include "engine/audio/synth/SoundNames.h"

namespace {

void BM_SynthesizeAllSounds(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(engine::SynthesizeAllSounds());
}
BENCHMARK(BM_SynthesizeAllSounds)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SynthesizeEverySoundOnOneThread(benchmark::State& state) {
  for (auto _ : state) {
    for (const auto& entry : engine::SoundNames::kAllSounds) benchmark::DoNotOptimize(engine::SynthesizeSound(entry.name));
  }
}
BENCHMARK(BM_SynthesizeEverySoundOnOneThread)->Unit(benchmark::kMillisecond);

void BM_SynthesizeSound(benchmark::State& state, std::string_view name) {
  for (auto _ : state) benchmark::DoNotOptimize(engine::SynthesizeSound(name));
}
BENCHMARK_CAPTURE(BM_SynthesizeSound, menu_music, engine::SoundNames::kMenuMusic)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SynthesizeSound, shop_music, engine::SoundNames::kShopMusic)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SynthesizeSound, wind_ambience, engine::SoundNames::kWindAmbience)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SynthesizeSound, crowd_cheer, engine::SoundNames::kCrowdCheer)->Unit(benchmark::kMillisecond);

}  // namespace
