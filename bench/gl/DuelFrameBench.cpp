// Frames of a clash duel on this machine's OpenGL (Mesa's llvmpipe on the offscreen driver when
// there is no display) at 540 x 960, one benchmark per arena: the whole game's engine, services
// over their stand-ins, data and scenes, a match started as matchmaking starts one, measured on
// the player's first turn (both archers, their bows, the head-up display). Frames are submitted
// back to back as the game does. Reports the spread of frame times, the processor time a frame
// takes over all threads (cpu_ms), draw calls, triangles, shadow casters and allocations per
// frame. Skips when no GL 3.3 context can be made.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/ServicesSetup.h"
#include "clash/archer/BaseArcher.h"
#include "clash/player/ArcheryPlayer.h"
#include "content/GameData.h"
#include "content/scenes/GameScenes.h"
#include "content/scenes/ServicesObject.h"
#include "content/sounds/GameSounds.h"
#include "core/GameplayManager.h"
#include "core/LevelManager.h"
#include "core/SceneNames.h"
#include "core/StringsScript.h"
#include "core/VibrationManager.h"
#include "engine/audio/InstallAudio.h"
#include "engine/haptics/InstallHaptics.h"
#include "engine/host/EngineSetup.h"
#include "engine/host/HeadlessHost.h"
#include "engine/input/InstallInput.h"
#include "engine/render/InstallRendering.h"
#include "engine/render/gl/InstallGlRenderer.h"
#include "engine/ui/InstallUi.h"
#include "gl/TimedGlFrames.h"
#include "platform/audio/AudioClipLibrary.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr double kReachSeconds = 20;      // bound on the wait for the player's turn
constexpr double kTurnSettleSeconds = 1;  // the camera has come round behind the player

// A duel in one arena, from the start of the match to the player's first turn.
class Duel {
 public:
  Duel(engine::GlContext& context, SceneNames arena) : host_({.frameTime = kFrame, .seed = 7}) {
    std::filesystem::remove_all(saveDir_);
    platform::World& world = host_.world();
    engine::InstallStoreAndDevice(world, {.saveDir = saveDir_});
    engine::InstallScriptedInput(world);
    engine::InstallUi(world);
    engine::InstallSimulation(world);
    engine::InstallHeadlessAudio(world);
    engine::InstallHeadlessHaptics(world);
    engine::InstallRenderingCommon(world);
    renderer_ = &engine::InstallGlRenderer(world, context);
    content::GameSounds().AddAllTo(world.Get<platform::AudioClipLibrary>());
    app::InstallServices(world, {.saveDir = saveDir_,
                                 .forcedReachability = platform::NetworkReachability::ReachableViaLocalAreaNetwork});
    content::GameData& data = content::ProvideGameData(world);
    content::RegisterGameScenes(world);
    platform::GameObject& run = world.CreateGameObject("GameplayManager");
    world.DontDestroyOnLoad(run);
    auto& levels = run.AddComponent<LevelManager>();
    levels.levelDataScriptable = &data.levelDataScriptable;
    auto& transitions = run.AddComponent<GameplayManager>();
    transitions.levelManager = levels;
    transitions.roundModeDataScriptable = &data.roundModeDataScriptable;
    transitions.inventoryDataScriptable = &data.inventoryDataScriptable;
    run.AddComponent<VibrationManager>();
    content::BuildServicesObject(world);
    host_.RunFrames(1);
    // What matchmaking leaves behind: the arena active, an opponent drawn, the arena loading.
    StringsScript::activeEnvironment() = arena;
    StringsScript::selectedProfileData() = data.shuffleDataScriptable.GetOpponent(world.random());
    data.playerDataScriptable.SetEnemyName(StringsScript::selectedProfileData().playerName);
    world.LoadScene(static_cast<int>(arena));
    reachedTurn_ = host_.RunUntil(
        [&] {
          const auto* player = world.FindObjectOfType<ArcheryPlayer>();
          return player && player->canShoot;
        },
        kReachSeconds);
    host_.RunSeconds(kTurnSettleSeconds);
  }
  ~Duel() { std::filesystem::remove_all(saveDir_); }
  Duel(const Duel&) = delete;
  Duel& operator=(const Duel&) = delete;

  bool reachedTurn() const { return reachedTurn_; }
  void Frame() { host_.RunFrames(1); }
  const engine::GlRenderer& renderer() const { return *renderer_; }

 private:
  std::filesystem::path saveDir_ = std::filesystem::temp_directory_path() / "archery-bench-duel-frame";
  engine::HeadlessHost host_;
  engine::GlRenderer* renderer_ = nullptr;
  bool reachedTurn_ = false;
};

void BM_GlDuelFrame(benchmark::State& state, SceneNames arena) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  std::string error;
  std::unique_ptr<engine::GlContext> context = engine::GlContext::Create({.visible = false, .vsync = false}, &error);
  if (!context) {
    state.SkipWithError(("no OpenGL 3.3 context: " + error).c_str());
    return;
  }
  auto duel = std::make_unique<Duel>(*context, arena);
  if (!duel->reachedTurn()) {
    state.SkipWithError("the player's turn never came");
    return;
  }
  bench::RunTimedGlFrames(state, [&] { duel->Frame(); });
  const engine::GlFrameStats& lastFrame = duel->renderer().lastFrame();
  state.counters["drawCalls"] = lastFrame.drawCalls;
  state.counters["triangles"] = static_cast<double>(lastFrame.triangles);
  state.counters["casters"] = lastFrame.shadowCasters;
  state.SetLabel(context->rendererName());
  duel.reset();  // the renderer's GL objects go before the context
}

BENCHMARK_CAPTURE(BM_GlDuelFrame, Desert, SceneNames::RoundModeDesert)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_GlDuelFrame, Snow, SceneNames::RoundModeSnow)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_GlDuelFrame, Island, SceneNames::RoundModeIsland)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
