// Frames per second of the OpenGL renderer on this machine's GL (Mesa's llvmpipe on the
// offscreen driver when there is no display): a 540 x 960 view of ~300 lit meshes of six shapes
// with shadows, sky and fog, four particle effects, a trajectory line and a UI bar with a label.
// Reports draw calls, shadow casters and allocations per frame, and the spread of frame times
// (median, 95th percentile and worst, in milliseconds) and the processor time a frame takes over
// all threads, the rasteriser's included (cpu_ms: steadier than wall time on a busy machine). GlLevelFrame waits for
// each frame to be rasterised; GlLevelFramePipelined submits frames back to back as the game does, so a frame that
// waits for an earlier one shows as a slow frame. Skips when no GL 3.3 context can be made.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/input/InstallInput.h"
#include "engine/render/InstallRendering.h"
#include "engine/render/gl/InstallGlRenderer.h"
#include "engine/ui/InstallUi.h"
#include "gl/TimedGlFrames.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettings.h"
#include "platform/runtime/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

using namespace platform;

constexpr float kFrame = 1.0f / 60;

// Sways the camera, so shadows and culling follow a moving view every frame.
class Sway : public Component {
 protected:
  void Update() override {
    const auto t = static_cast<float>(world().time().time);
    transform().SetPosition({std::sin(t) * 3, 7, -12});
    transform().LookAt({0, 0, 12});
  }
};

void BuildLevel(World& world) {
  GameObject& cameraObject = world.CreateGameObject("Main Camera");
  cameraObject.SetTag(Camera::kMainCameraTag);
  cameraObject.AddComponent<Camera>().farClipPlane = 150;
  cameraObject.AddComponent<Sway>();
  GameObject& sun = world.CreateGameObject("Sun");
  sun.transform().SetRotation(math::Euler(50, -30, 0));
  sun.AddComponent<Light>().castShadows = true;
  RenderSettings& look = world.Get<RenderSettings>();
  look.fog = true;
  look.fogStartDistance = 30;
  look.fogEndDistance = 120;

  const PrimitiveType shapes[] = {PrimitiveType::Box,     PrimitiveType::Sphere, PrimitiveType::Cylinder,
                                  PrimitiveType::Capsule, PrimitiveType::Cone,   PrimitiveType::Torus};
  std::shared_ptr<Material> materials[4];
  const unsigned colors[] = {0xe0483e, 0xf6c343, 0x4aa3df, 0x7cc36b};
  for (int i = 0; i < 4; ++i) {
    materials[i] = std::make_shared<Material>("Lit");
    materials[i]->SetColor(Color::Hex(colors[i]));
  }
  MeshRenderer& ground = world.CreateGameObject("Ground").AddComponent<MeshRenderer>();
  ground.SetPrimitive(PrimitiveType::Plane);
  ground.SetSharedMaterial(materials[3]);
  ground.transform().SetLocalScale({10, 1, 10});
  ground.castShadows = false;  // as the level builders set their ground
  for (int i = 0; i < 300; ++i) {
    MeshRenderer& mesh = world.CreateGameObject("Prop").AddComponent<MeshRenderer>();
    mesh.SetPrimitive(shapes[i % 6]);
    mesh.SetSharedMaterial(materials[i % 3]);
    mesh.transform().SetPosition({static_cast<float>(i % 20) * 2.5f - 24, 0.6f, static_cast<float>(i / 20) * 3.0f});
    mesh.transform().SetLocalScale({0.8f, 0.8f, 0.8f});
  }
  for (int i = 0; i < 4; ++i) {
    GameObject& fx = world.CreateGameObject("Fx");
    fx.transform().SetPosition({static_cast<float>(i) * 6 - 9, 1, 6});
    fx.transform().SetRotation(math::Euler(-90, 0, 0));
    ParticleSystem& particles = fx.AddComponent<ParticleSystem>();
    particles.emission.rateOverTime = 60;
    particles.startLifetime = ParticleRange(0.8f, 1.6f);
    particles.startSpeed = ParticleRange(1, 3);
    particles.startSize = ParticleRange(0.2f, 0.5f);
    particles.SetMaxParticles(200);
  }
  LineRenderer& line = world.CreateGameObject("Arc").AddComponent<LineRenderer>();
  line.SetPositionCount(40);
  for (int i = 0; i < 40; ++i)
    line.SetPosition(i, {0, 1 + std::sin(static_cast<float>(i) * 0.08f) * 4, static_cast<float>(i) * 0.6f});

  GameObject& canvasObject = world.CreateGameObject("Canvas");
  canvasObject.AddComponent<CanvasScaler>();
  canvasObject.AddComponent<Canvas>();
  RectTransform& bar = CreateUiObject(world, "Bar", canvasObject.GetComponent<RectTransform>());
  bar.SetAnchors({0, 1}, {1, 1});
  bar.SetPivot({0.5f, 1});
  bar.SetSizeDelta({-40, 140});
  bar.SetAnchoredPosition({0, -20});
  bar.gameObject().AddComponent<Image>().cornerRadius = 30;
  RectTransform& label = CreateUiObject(world, "Label", &bar);
  label.Stretch();
  Text& text = label.gameObject().AddComponent<Text>();
  text.SetText("Level 12  -  Score 4200");
  text.SetColor(Color::Hex(0x203040));
}

void RunLevelFrames(benchmark::State& state, bool finishEachFrame) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  engine::GlContextOptions options;
  options.visible = false;
  options.vsync = false;
  std::string error;
  std::unique_ptr<engine::GlContext> context = engine::GlContext::Create(options, &error);
  if (!context) {
    state.SkipWithError(("no OpenGL 3.3 context: " + error).c_str());
    return;
  }
  auto world = std::make_unique<World>();
  world->Provide(std::make_unique<Screen>(options.width, options.height));
  engine::InstallRenderingCommon(*world);
  engine::GlRenderer& renderer = engine::InstallGlRenderer(*world, *context);
  engine::InstallScriptedInput(*world);
  engine::InstallUi(*world);
  BuildLevel(*world);
  for (int i = 0; i < 120; ++i) world->RunFrame(kFrame);  // particle pools and buffers reach their sizes
  bench::RunTimedGlFrames(state, [&] {
    world->RunFrame(kFrame);
    // Waiting counts the rasterising, not only the command submission.
    if (finishEachFrame) glFinish();
  });
  state.counters["drawCalls"] = renderer.lastFrame().drawCalls;
  state.counters["instances"] = renderer.lastFrame().meshInstances;
  state.counters["casters"] = renderer.lastFrame().shadowCasters;
  state.counters["particles"] = renderer.lastFrame().particles;
  state.SetLabel(context->rendererName());
  world.reset();
}

void BM_GlLevelFrame(benchmark::State& state) { RunLevelFrames(state, true); }
BENCHMARK(BM_GlLevelFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_GlLevelFramePipelined(benchmark::State& state) { RunLevelFrames(state, false); }
BENCHMARK(BM_GlLevelFramePipelined)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
