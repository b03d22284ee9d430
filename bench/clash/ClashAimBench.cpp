// Cost and heap allocations of the player's aim in a duel: the hit prediction that walks a shot's
// path in 500 box sweeps (goal: at most 0.5 ms), one that stops on the opponent's chest, and a
// whole frame while the player drags the aim with the preview and read-out following (goal: no
// allocation in a steady frame).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "clash/inventory/WeaponInventory.h"
#include "clash/npc/ArcheryNpc.h"
#include "clash/player/ArcheryPlayer.h"
#include "clash/preview/DrawProjection.h"
#include "clash/preview/DrawScroller.h"
#include "content/GameData.h"
#include "content/clash/archers/ArcherAssembly.h"
#include "content/clash/inventory/WeaponPanel.h"
#include "content/clash/preview/AimPreview.h"
#include "content/clash/weapons/ClashWeaponData.h"
#include "content/clash/weapons/WeaponModels.h"
#include "content/sounds/GameSounds.h"
#include "engine/host/EngineSetup.h"
#include "engine/host/HeadlessHost.h"
#include "engine/input/ScriptedInput.h"
#include "platform/audio/AudioClipLibrary.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/AllocationCounter.h"

namespace {

using platform::GameObject;
using platform::Vec2;
using platform::Vec3;

constexpr Vec2 kPressPoint{270, 560};  // above the weapon panel
constexpr float kWiggleDegrees = 0.5f;

std::filesystem::path SaveDir(const char* name) {
  const auto dir = std::filesystem::temp_directory_path() / name;
  std::filesystem::remove_all(dir);
  return dir;
}

// The player's archer and the opponent 16 units apart on sand, with the duel's preview, read-out
// and weapon panel.
class Duel {
 public:
  Duel() {
    engine_ = std::make_unique<engine::HeadlessEngine>(
        engine::InstallHeadlessEngine(world(), {.saveDir = SaveDir("archery-bench-clash-aim")}));
    content::GameSounds().AddAllTo(world().Get<platform::AudioClipLibrary>());
    weapons_ = &content::ProvideGameData(world()).clashWeapons;
    content::clash::RegisterWeaponTemplates(world(), *weapons_, content::clash::HittableLayers());
    GameObject& ground = world().CreateGameObject("Sand");
    ground.transform().SetPosition({0, -0.5f, 0});
    ground.AddComponent<platform::BoxCollider>().SetSize({60, 1, 60});
    player = &Archer<ArcheryPlayer>("Player", {0, 0, -8});
    opponent = &Archer<ArcheryNpc>("Opponent", {0, 0, 8});
    player->enemy = opponent;
    player->rotationSpeed = ArcheryPlayer::kAuthoredRotationSpeed;
    player->CollidableLayers = content::clash::HittableLayers();
    player->Init(Spawn({0, 0, -8}), *opponent->characterRoot);
    opponent->Init(Spawn({0, 0, 8}), *player->characterRoot);
    Screen();
    host_.RunSeconds(1);
  }

  template <typename Kind>
  Kind& Archer(const char* name, const Vec3& at) {
    GameObject& object = world().CreateGameObject(name);
    object.transform().SetPosition(at);
    auto& archer = object.AddComponent<Kind>();
    content::clash::AssembleArcher(world(), archer);
    archer.LoadCurrentWeapon(weapons_->weapons.front().info);
    return archer;
  }

  platform::Transform& Spawn(const Vec3& at) {
    GameObject& spawn = world().CreateGameObject("Spawn");
    spawn.transform().SetPosition(at);
    return spawn.transform();
  }

  // The shipped preview and weapon panel, and a full-screen touch area under the panel that hands
  // presses and lifts to the player.
  void Screen() {
    GameObject& canvasObject = world().CreateGameObject("Canvas");
    canvasObject.AddComponent<platform::CanvasScaler>();
    canvasObject.AddComponent<platform::Canvas>();
    auto& canvas = *canvasObject.GetComponent<platform::RectTransform>();
    platform::RectTransform& area = platform::CreateUiObject(world(), "TouchArea", &canvas);
    area.Stretch();
    area.gameObject().AddComponent<platform::Image>().SetColor(platform::Color::Clear());
    auto& trigger = area.gameObject().AddComponent<platform::EventTrigger>();
    trigger.onPointerDown.Subscribe([this](platform::PointerEventData&) { player->OnPointerDown(); });
    trigger.onPointerUp.Subscribe([this](platform::PointerEventData&) { player->OnPointerUp(); });
    player->weaponInventory = content::clash::BuildWeaponPanel(world(), canvas);
    const content::clash::AimPreviewParts preview = content::clash::BuildAimPreview(world(), canvas);
    preview.projection->archeryPlayer = player;
    player->drawProjection = preview.projection;
    player->drawScroller = preview.scroller;
  }

  platform::World& world() { return host_.world(); }
  engine::HeadlessHost& host() { return host_; }
  engine::ScriptedInput& input() { return engine_->input; }

  ArcheryPlayer* player = nullptr;
  ArcheryNpc* opponent = nullptr;

 private:
  engine::HeadlessHost host_{{.frameTime = 1.0f / 60}};
  std::unique_ptr<engine::HeadlessEngine> engine_;
  const content::ClashWeaponData* weapons_ = nullptr;
};

void BM_ClashHitPredictionAllSteps(benchmark::State& state) {
  Duel duel;
  // Steeply up and away from both archers: the path leaves the sand before it comes down again,
  // so every one of the 500 steps is swept.
  const Vec3 start{0, 1.5f, -9};
  const Vec3 velocity{0, 40, -25};
  for (auto _ : state) {
    duel.player->CheckIfHit(start, velocity);
    benchmark::DoNotOptimize(duel.player->isSloMo);
  }
  state.counters["sweeps"] = ArcheryPlayer::kPredictionSteps;
}
BENCHMARK(BM_ClashHitPredictionAllSteps)->Unit(benchmark::kMillisecond);

void BM_ClashHitPredictionOnTheChest(benchmark::State& state) {
  Duel duel;
  duel.player->TryToShoot();
  duel.player->AutoAim();
  for (int frame = 0; frame < 300 && !duel.player->targetLocked; ++frame) duel.host().RunFrames(1);
  if (!duel.player->targetLocked) state.SkipWithError("the assisted aim never locked");
  platform::Transform& spawn = *duel.player->CurrentSpawnPoint();
  const Vec3 velocity = spawn.up() * (duel.player->shootPower - ArcheryPlayer::kPredictionSpeedLoss);
  for (auto _ : state) {
    duel.player->CheckIfHit(spawn.position(), velocity);
    benchmark::DoNotOptimize(duel.player->isSloMo);
  }
}
BENCHMARK(BM_ClashHitPredictionOnTheChest)->Unit(benchmark::kMillisecond);

// Whole frames while the finger drags the aim a little up and down: the pitch follows, the spine
// turns, the parabola and the read-out redraw.
void BM_ClashFrameWhileAiming(benchmark::State& state) {
  Duel duel;
  duel.player->TryToShoot();
  duel.input().Press(0, kPressPoint);
  for (int frame = 0; frame < 120 && !duel.player->isAiming; ++frame) duel.host().RunFrames(1);
  if (!duel.player->isAiming) state.SkipWithError("the draw never ended");
  const float step = kWiggleDegrees / (platform::Input::kPointerAxisSensitivity * duel.player->rotationSpeed / 60);
  Vec2 finger = kPressPoint;
  for (int frame = 0; frame < 60; ++frame) {  // the input's queues reach their working size
    finger.y += frame % 2 ? step : -step;
    duel.input().MoveTo(0, finger);
    duel.host().RunFrames(1);
  }
  const bench::AllocationScope scope;
  int frames = 0;
  for (auto _ : state) {
    finger.y += frames++ % 2 ? step : -step;
    duel.input().MoveTo(0, finger);
    duel.host().RunFrames(1);
  }
  state.counters["allocs_per_frame"] = static_cast<double>(scope.Count()) / static_cast<double>(state.iterations());
  if (!duel.player->isAiming) state.SkipWithError("the aim ended while measured");
}
BENCHMARK(BM_ClashFrameWhileAiming);

}  // namespace
