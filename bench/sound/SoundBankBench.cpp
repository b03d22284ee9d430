// Start-up cost of the synthesised sounds: the whole bank synthesised (threaded, as a window's
// first run makes it), read back from the disk cache (every later run), what a run without a
// sound device pays before its first frame (clips listed, none made), and the heaviest recipes
// alone, one thread each.
#include <benchmark/benchmark.h>

#include "content/sounds/GameSounds.h"
#include "content/sounds/SoundNames.h"
#include "engine/audio/CachedSoundBank.h"
#include "platform/audio/AudioClipLibrary.h"
#include "support/TempFolder.h"

namespace {

void BM_SynthesizeAllSounds(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(content::GameSounds().SynthesizeAll());
}
BENCHMARK(BM_SynthesizeAllSounds)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SoundBankFromCache(benchmark::State& state) {
  const testsupport::TempFolder folder;
  const engine::BlobCache cache(folder.path());
  for (const auto& clip : engine::CachedOnDemandClips(content::GameSounds(), cache, "bench")) clip->Render();
  for (auto _ : state) {
    for (const auto& clip : engine::CachedOnDemandClips(content::GameSounds(), cache, "bench")) clip->Render();
  }
}
BENCHMARK(BM_SoundBankFromCache)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SoundBankWithoutDevice(benchmark::State& state) {
  for (auto _ : state) {
    platform::AudioClipLibrary library;
    content::GameSounds().AddAllTo(library);
    benchmark::DoNotOptimize(library.size());
  }
}
BENCHMARK(BM_SoundBankWithoutDevice)->Unit(benchmark::kMicrosecond);

void BM_SynthesizeEverySoundOnOneThread(benchmark::State& state) {
  for (auto _ : state) {
    for (const auto& entry : content::GameSounds().recipes())
      benchmark::DoNotOptimize(content::GameSounds().Synthesize(entry.name));
  }
}
BENCHMARK(BM_SynthesizeEverySoundOnOneThread)->Unit(benchmark::kMillisecond);

void BM_SynthesizeSound(benchmark::State& state, std::string_view name) {
  for (auto _ : state) benchmark::DoNotOptimize(content::GameSounds().Synthesize(name));
}
BENCHMARK_CAPTURE(BM_SynthesizeSound, menu_music, content::SoundNames::kMenuMusic)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SynthesizeSound, shop_music, content::SoundNames::kShopMusic)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SynthesizeSound, wind_ambience, content::SoundNames::kWindAmbience)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SynthesizeSound, crowd_cheer, content::SoundNames::kCrowdCheer)->Unit(benchmark::kMillisecond);

}  // namespace
