// Frame cost of the headless rendering path: a scene of boxes, looping particle effects, moving
// trails, a trajectory line and two virtual cameras swapping every half second, drawn by the
// null renderer. Reports allocations per frame once the pools have filled.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "engine/render/InstallRendering.h"
#include "platform/device/Screen.h"
#include "platform/render/CameraDirector.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailRenderer.h"
#include "platform/render/VirtualCamera.h"
#include "platform/runtime/World.h"
#include "support/AllocationCounter.h"

namespace {

using namespace platform;

constexpr float kFrame = 1.0f / 60;

// Moves its object on a circle and swaps a view's priority, as gameplay code would each frame.
class Mover : public Component {
 public:
  VirtualCamera* view = nullptr;
  LineRenderer* line = nullptr;

 protected:
  void Update() override {
    const auto t = static_cast<float>(world().time().time);
    transform().SetPosition({std::cos(t * 3) * 5, 1, std::sin(t * 3) * 5});
    if (view) view->priority = (static_cast<int>(t * 2) % 2 == 0) ? 5 : 20;
    if (!line) return;
    for (int i = 0; i < line->positionCount(); ++i) line->SetPosition(i, {0, std::sin(t + i * 0.1f), i * 0.5f});
  }
};

void BuildScene(World& world, int boxes, int effects) {
  GameObject& cameraObject = world.CreateGameObject("Main Camera");
  cameraObject.SetTag(Camera::kMainCameraTag);
  cameraObject.AddComponent<Camera>();
  world.Get<CameraDirector>().blendTime = 0.3f;
  auto material = std::make_shared<Material>("Solid");
  for (int i = 0; i < boxes; ++i) {
    MeshRenderer& box = world.CreateGameObject("box").AddComponent<MeshRenderer>();
    box.SetPrimitive(i % 2 ? PrimitiveType::Box : PrimitiveType::Sphere);
    box.SetSharedMaterial(material);
    box.transform().SetPosition({static_cast<float>(i % 10), 0, static_cast<float>(i / 10)});
  }
  for (int i = 0; i < effects; ++i) {
    GameObject& fx = world.CreateGameObject("fx");
    ParticleSystem& particles = fx.AddComponent<ParticleSystem>();
    particles.emission.rateOverTime = 60;
    particles.emission.bursts = {{0, 20}};
    particles.startLifetime = ParticleRange(0.5f, 1.5f);
    particles.gravityModifier = 0.5f;
    particles.SetMaxParticles(200);
    fx.AddComponent<TrailRenderer>();
    fx.AddComponent<Mover>();
  }
  GameObject& rig = world.CreateGameObject("rig");
  Mover& mover = rig.AddComponent<Mover>();
  mover.view = &world.CreateGameObject("wide").AddComponent<VirtualCamera>();
  world.CreateGameObject("close").AddComponent<VirtualCamera>().priority = 10;
  LineRenderer& line = rig.AddComponent<LineRenderer>();
  line.SetPositionCount(60);
  mover.line = &line;
}

void BM_HeadlessRenderFrame(benchmark::State& state) {
  World world;
  world.Provide(std::make_unique<Screen>());
  engine::NullRenderer& renderer = engine::InstallRenderingHeadless(world);
  BuildScene(world, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (int i = 0; i < 240; ++i) world.RunFrame(kFrame);  // pools and lists reach their sizes

  const bench::AllocationScope allocations;
  std::int64_t frames = 0;
  for (auto _ : state) {
    world.RunFrame(kFrame);
    ++frames;
  }
  state.counters["allocs/frame"] = static_cast<double>(allocations.Count()) / static_cast<double>(frames);
  state.counters["particles"] = renderer.lastFrame().particles;
  state.counters["meshes"] = renderer.lastFrame().meshes;
}
BENCHMARK(BM_HeadlessRenderFrame)->Args({100, 10})->Args({1000, 40});

}  // namespace
