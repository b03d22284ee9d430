// Self-play as --headless --autoplay runs it: the whole game (engine, services over their
// stand-ins, data, scenes) played by the autoplay bots from the splash on. Reports the speed as a
// multiple of real time, the heap allocations of frames that load no scene and those of each
// scene load; the steady frames of the main menu and of a classic level, bots idle; and a cold
// start to the first frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "app/ServiceAnswers.h"
#include "app/ServicesSetup.h"
#include "app/bots/Autoplay.h"
#include "content/GameData.h"
#include "content/scenes/GameScenes.h"
#include "content/sounds/GameSounds.h"
#include "core/SceneNames.h"
#include "engine/host/EngineSetup.h"
#include "engine/host/HeadlessHost.h"
#include "platform/audio/AudioClipLibrary.h"
#include "platform/device/DeviceInfo.h"
#include "support/AllocationCounter.h"
#include "support/AllocationSites.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kSelfPlayFrames = 600 * 60;  // the ten minutes of the reference run
constexpr int kSteadyWarmUpFrames = 120;
constexpr int kSteadyCountedFrames = 600;
constexpr double kReachSeconds = 120;  // bound on the wait for a scene

class SelfPlay {
 public:
  SelfPlay() : host_({.frameTime = kFrame, .seed = 7}) {
    std::filesystem::remove_all(saveDir_);
    engine_ = std::make_unique<engine::HeadlessEngine>(engine::InstallHeadlessEngine(world(), {.saveDir = saveDir_}));
    content::GameSounds().AddAllTo(world().Get<platform::AudioClipLibrary>());
    app::InstallServices(world(), {.saveDir = saveDir_,
                                   .answerConsentByItself = true,
                                   .watchAdsByItself = true,
                                   .forcedReachability = world().Get<platform::DeviceInfo>().reachability()});
    content::ProvideGameData(world());
    content::RegisterGameScenes(world());
    world().log().AddSink([this](std::string_view line) {
      if (line.starts_with("scene loaded:")) sceneLoaded_ = true;
    });
    autoplay_.emplace(engine_->input);
    serviceAnswers_.emplace(world());
    // Like --headless, each frame starts on the services' answers due so far, so the game played
    // is the seed's and not the machine's.
    host_.SetBeforeFrame([this](platform::World& w) {
      serviceAnswers_->AwaitDue();
      if (playing_) autoplay_->BeforeFrame(w);
    });
    host_.LoadFirstScene(static_cast<int>(SceneNames::Splash));
  }
  ~SelfPlay() {
    autoplay_.reset();
    std::filesystem::remove_all(saveDir_);
  }

  platform::World& world() { return host_.world(); }
  engine::HeadlessHost& host() { return host_; }
  void SetPlaying(bool playing) { playing_ = playing; }
  // One frame; true when it loaded a scene.
  bool Frame() {
    sceneLoaded_ = false;
    host_.RunFrames(1);
    return sceneLoaded_;
  }
  bool Reach(SceneNames scene) {
    return host_.RunUntil([&] { return world().FindLoadedScene(static_cast<int>(scene)) != nullptr; }, kReachSeconds);
  }

 private:
  std::filesystem::path saveDir_ = std::filesystem::temp_directory_path() / "archery-bench-selfplay";
  engine::HeadlessHost host_;
  std::unique_ptr<engine::HeadlessEngine> engine_;
  std::optional<app::Autoplay> autoplay_;
  std::optional<app::ServiceAnswers> serviceAnswers_;
  bool playing_ = true;
  bool sceneLoaded_ = false;
};

// Ten minutes of self-play, one iteration a frame; the allocations are split between frames
// that load a scene and the others. The frame after a load, where the new scene's components
// first start (and build their pools), is also reported on its own, and the play frames
// without it; ARCHERY_BENCH_ALLOCATION_SITES=N lists where the play frames' allocations come from.
void BM_SelfPlay(benchmark::State& state) {
  SelfPlay play;
  std::uint64_t steadyAllocations = 0, loadAllocations = 0, worstLoad = 0, firstStartAllocations = 0;
  int loads = 0, firstStartFrames = 0, allocatingFrames = 0, allocatingPlayFrames = 0;
  bool afterLoad = false;
  bench::AllocationSites playFrameSites;
  for (auto _ : state) {
    const bench::AllocationScope allocations;
    playFrameSites.BeginFrame();
    const bool loaded = play.Frame();
    playFrameSites.EndFrame(!loaded && !afterLoad);
    const std::uint64_t count = allocations.Count();
    if (loaded) {
      ++loads;
      loadAllocations += count;
      worstLoad = std::max(worstLoad, count);
    } else {
      steadyAllocations += count;
      allocatingFrames += count > 0;
      if (afterLoad) {
        ++firstStartFrames;
        firstStartAllocations += count;
      } else {
        allocatingPlayFrames += count > 0;
      }
    }
    afterLoad = loaded;
  }
  const double frames = static_cast<double>(state.iterations());
  state.counters["x_real_time"] = benchmark::Counter(frames * kFrame, benchmark::Counter::kIsRate);
  state.counters["allocs_per_frame"] = static_cast<double>(steadyAllocations) / (frames - loads);
  state.counters["allocating_frames_pct"] = 100.0 * allocatingFrames / (frames - loads);
  state.counters["scene_loads"] = loads;
  state.counters["allocs_per_load"] = loads ? static_cast<double>(loadAllocations) / loads : 0.0;
  state.counters["allocs_worst_load"] = static_cast<double>(worstLoad);
  state.counters["allocs_first_starts"] =
      firstStartFrames ? static_cast<double>(firstStartAllocations) / firstStartFrames : 0.0;
  const double playFrames = frames - loads - firstStartFrames;
  state.counters["allocs_per_play_frame"] = static_cast<double>(steadyAllocations - firstStartAllocations) / playFrames;
  state.counters["allocating_play_frames_pct"] = 100.0 * allocatingPlayFrames / playFrames;
}
BENCHMARK(BM_SelfPlay)->Iterations(kSelfPlayFrames)->Unit(benchmark::kMicrosecond);

// The frames of one scene once the bots stop: the page on screen redrawn with nothing to do.
void SteadyFrames(benchmark::State& state, SceneNames scene) {
  SelfPlay play;
  if (!play.Reach(scene)) {
    state.SkipWithError("scene not reached");
    return;
  }
  play.SetPlaying(false);
  play.host().RunFrames(kSteadyWarmUpFrames);
  for (auto _ : state) play.Frame();
  const bench::AllocationScope allocations;
  play.host().RunFrames(kSteadyCountedFrames);
  state.counters["allocs_per_frame"] = static_cast<double>(allocations.Count()) / kSteadyCountedFrames;
}

void BM_MainMenuFrame(benchmark::State& state) { SteadyFrames(state, SceneNames::MainMenu); }
BENCHMARK(BM_MainMenuFrame)->Unit(benchmark::kMicrosecond);

void BM_ClassicLevelFrame(benchmark::State& state) { SteadyFrames(state, SceneNames::ClassicModeController); }
BENCHMARK(BM_ClassicLevelFrame)->Unit(benchmark::kMicrosecond);

// A cold headless start on a fresh save folder: the engine, services, data and scenes set up and
// the first frame run, the splash's music starting in it; what `--headless` pays before play.
void BM_HeadlessColdStart(benchmark::State& state) {
  for (auto _ : state) {
    SelfPlay play;
    play.Frame();
  }
}
BENCHMARK(BM_HeadlessColdStart)->Unit(benchmark::kMillisecond)->UseRealTime();

// Building the main menu again from the menu, as a return from a level does.
void BM_MainMenuLoad(benchmark::State& state) {
  SelfPlay play;
  if (!play.Reach(SceneNames::MainMenu)) {
    state.SkipWithError("menu not reached");
    return;
  }
  play.SetPlaying(false);
  std::uint64_t total = 0;
  for (auto _ : state) {
    const bench::AllocationScope allocations;
    play.world().LoadScene(static_cast<int>(SceneNames::MainMenu));
    play.Frame();
    total += allocations.Count();
  }
  state.counters["allocs_per_load"] = static_cast<double>(total) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_MainMenuLoad)->Unit(benchmark::kMillisecond);

}  // namespace
