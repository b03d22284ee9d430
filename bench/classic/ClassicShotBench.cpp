// Cost and heap allocations of a classic level's frame while the player aims at full draw and
// while an arrow flies, and of the release's ray walk through two fruit to a target.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "classic/Arrow.h"
#include "classic/BowArrowControllerHandler.h"
#include "classic/Breakables.h"
#include "classic/Controller.h"
#include "classic/LevelStartCamAnimHandler.h"
#include "classic/MissObject.h"
#include "classic/Target.h"
#include "content/GameData.h"
#include "content/classic/ClassicControllerScene.h"
#include "core/LevelData.h"
#include "core/LevelManager.h"
#include "core/SceneNames.h"
#include "engine/host/EngineSetup.h"
#include "engine/host/HeadlessHost.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "support/AllocationCounter.h"

namespace {

using platform::GameObject;
using platform::Vec3;

constexpr Vec3 kEye{0, 1.6f, 0};
constexpr platform::Vec2 kAimPoint{270, 480};

// A classic level with a target behind two fruit and a catcher wall, ready to aim.
class ClassicLevel {
 public:
  // Builds the level data and the row of obstacles before loading the controller scene, then
  // fetches the components the benchmarks drive. The level template and the manager hold pointers
  // to levels_, so it is a member and not a local.
  ClassicLevel() {
    const auto saveDir = std::filesystem::temp_directory_path() / "archery-bench-classic";
    std::filesystem::remove_all(saveDir);
    engine_ = std::make_unique<engine::HeadlessEngine>(engine::InstallHeadlessEngine(world(), {.saveDir = saveDir}));
    content::ProvideGameData(world());
    levels_.stageData.resize(1);
    levels_.stageData[0].stagePoints = 1000;
    auto levelTemplate = std::make_shared<LevelData>();
    levelTemplate->levelDataScriptable = &levels_;
    levels_.stageData[0].levelTemplate = levelTemplate;
    auto& manager = world().CreateGameObject("LevelManager").AddComponent<LevelManager>();
    manager.levelDataScriptable = &levels_;
    // Fruit at 6 and 10, the target at 20 and the wall at 30 all sit at eye height, so one
    // straight ray along z meets them in that order.
    Fruit(6);
    Fruit(10);
    Box("Target", 20, {2, 2, 0.3f}).AddComponent<Target>().value = 10;
    Box("Wall", 30, {30, 30, 0.5f}).AddComponent<MissObject>();
    host_.RegisterScene(static_cast<int>(SceneNames::ClassicModeController), "ClassicModeController",
                        content::BuildClassicModeController);
    // Loaded additively so that the manager and the obstacles created above stay in the world.
    host_.LoadFirstScene(static_cast<int>(SceneNames::ClassicModeController), platform::LoadSceneMode::Additive);
    // The scene's objects must exist before the lookups below, whose results are dereferenced
    // without a null check.
    host_.RunFrames(2);
    world().FindObjectOfType<LevelStartCamAnimHandler>()->CancelAnimation();
    aim = world().FindObjectOfType<BowArrowControllerHandler>();
    shots = world().FindObjectOfType<Controller>();
    host_.RunFrames(2);
  }
  // Full draw with the finger held still; without a time limit, as in the tutorial.
  void HoldFullDraw() {
    aim->isTutorial = true;
    engine_->input.Press(0, kAimPoint);
    // Waits at most 3 seconds for the draw and ignores a timeout here; BM_ClassicFrameAiming
    // notices it through its own check of canShootArrow.
    host_.RunUntil([&] { return aim->canShootArrow; }, 3);
    host_.RunFrames(10);
  }

  // An arrow on a flight that does not end while measured.
  void ReleaseSlowArrow() {
    // Equal bounds leave the draw strength no say in the speed. They are set before the release,
    // so the launch already uses them.
    for (const auto& arrow : shots->availableArrows) arrow->minSpeed = arrow->maxSpeed = 0.01f;
    engine_->input.Release(0);
    host_.RunFrames(10);
  }

  platform::World& world() { return host_.world(); }
  engine::HeadlessHost& host() { return host_; }

  BowArrowControllerHandler* aim = nullptr;
  Controller* shots = nullptr;

 private:
  // Centres the box on the eye's line, `distance` ahead along z, and returns the object so the
  // caller can add the component that gives it its role.
  GameObject& Box(const char* name, float distance, const Vec3& size) {
    GameObject& object = world().CreateGameObject(name);
    object.transform().SetPosition(kEye + Vec3(0, 0, distance));
    object.AddComponent<platform::BoxCollider>().SetSize(size);
    return object;
  }
  void Fruit(float distance) {
    GameObject& object = world().CreateGameObject("Fruit");
    object.transform().SetPosition(kEye + Vec3(0, 0, distance));
    object.AddComponent<platform::CapsuleCollider>().SetRadius(0.4f);
    object.AddComponent<Breakables>().value = 2;
  }

  // Declared before engine_, which is installed into this host's world, and therefore destroyed
  // after it.
  engine::HeadlessHost host_{{.frameTime = 1.0f / 60}};
  std::unique_ptr<engine::HeadlessEngine> engine_;
  LevelDataScriptable levels_;
};

// Averages over the finished loop, so call it after the loop: 30 allocations in 60 iterations read
// as 0.5. Open the scope after the setup, or the level's own allocations are counted too.
void ReportAllocations(benchmark::State& state, const bench::AllocationScope& scope) {
  state.counters["allocs_per_frame"] = static_cast<double>(scope.Count()) / static_cast<double>(state.iterations());
}

void BM_ClassicFrameAiming(benchmark::State& state) {
  ClassicLevel level;
  level.HoldFullDraw();
  const bench::AllocationScope scope;
  for (auto _ : state) level.host().RunFrames(1);
  ReportAllocations(state, scope);
  // Checked after the loop because frames without a held draw would measure something other than
  // aiming.
  if (!level.aim->canShootArrow) state.SkipWithError("the draw ended while measured");
}
BENCHMARK(BM_ClassicFrameAiming);

void BM_ClassicFrameArrowFlying(benchmark::State& state) {
  ClassicLevel level;
  level.HoldFullDraw();
  level.ReleaseSlowArrow();
  const bench::AllocationScope scope;
  for (auto _ : state) level.host().RunFrames(1);
  ReportAllocations(state, scope);
  // Looks at the first arrow only; if it is no longer in flight, the run is reported as an error
  // instead of a misleading time.
  if (!level.shots->availableArrows[0]->isShot) state.SkipWithError("the arrow landed while measured");
}
BENCHMARK(BM_ClassicFrameArrowFlying);

// Calls the walk directly, with no draw, release or frames in between, so the time is that of the
// walk alone.
void BM_ClassicReleaseRayWalk(benchmark::State& state) {
  ClassicLevel level;
  const bench::AllocationScope scope;
  for (auto _ : state) {
    level.aim->RayWalk();
    benchmark::DoNotOptimize(level.aim->detectedObjects.size());
  }
  state.counters["allocs_per_walk"] = static_cast<double>(scope.Count()) / static_cast<double>(state.iterations());
  // Three means two fruit plus the target, with the wall behind it left out. The check runs after
  // many walks, so it also fails if detections pile up from one walk to the next.
  if (level.aim->detectedObjects.size() != 3) state.SkipWithError("the walk did not pass both fruit to the target");
}
BENCHMARK(BM_ClassicReleaseRayWalk);

}  // namespace
