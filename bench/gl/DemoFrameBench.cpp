// Frames per second of the engine demo scene (every primitive, the ragdoll, lines, trails,
// particles and the full UI) on this machine's OpenGL, the software renderer when headless.
// Skips when no GL 3.3 context can be made.
#include <benchmark/benchmark.h>

#include <epoxy/gl.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "content/demo/DemoScene.h"
#include "engine/audio/InstallAudio.h"
#include "engine/haptics/InstallHaptics.h"
#include "engine/host/EngineSetup.h"
#include "engine/input/InstallInput.h"
#include "engine/render/InstallRendering.h"
#include "engine/render/gl/InstallGlRenderer.h"
#include "engine/ui/InstallUi.h"
#include "support/AllocationCounter.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kDemoScene = 100;

void BM_DemoSceneFrame(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  std::string error;
  auto context = engine::GlContext::Create({.visible = false, .vsync = false}, &error);
  if (!context) {
    state.SkipWithError(("no OpenGL 3.3 context: " + error).c_str());
    return;
  }
  const auto saveDir = std::filesystem::temp_directory_path() / "archery-demo-bench";
  auto world = std::make_unique<platform::World>();
  engine::InstallStoreAndDevice(*world, {.saveDir = saveDir});
  engine::InstallScriptedInput(*world);
  engine::InstallUi(*world);
  engine::InstallSimulation(*world);
  engine::InstallHeadlessAudio(*world);
  engine::InstallHeadlessHaptics(*world);
  engine::InstallRenderingCommon(*world);
  engine::GlRenderer& renderer = engine::InstallGlRenderer(*world, *context);
  world->sceneRegistry().Register(kDemoScene, "EngineDemo", content::BuildDemoScene);
  world->LoadScene(kDemoScene);
  world->FlushSceneLoads();
  for (int i = 0; i < 180; ++i) world->RunFrame(kFrame);  // the ragdoll has fallen, pools are full
  glFinish();

  const bench::AllocationScope allocations;
  std::int64_t frames = 0;
  for (auto _ : state) {
    world->RunFrame(kFrame);
    glFinish();
    ++frames;
  }
  state.counters["fps"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
  state.counters["allocs/frame"] = static_cast<double>(allocations.Count()) / static_cast<double>(frames);
  state.counters["drawCalls"] = renderer.lastFrame().drawCalls;
  state.SetLabel(context->rendererName());
  world.reset();
}
BENCHMARK(BM_DemoSceneFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
