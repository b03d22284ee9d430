// Cost and heap allocations of the clash fight: a frame of one physics step with two archers
// down as ragdolls and one projectile in flight, a shot taken from the pool, and whole frames of
// the duel demo as it plays (turns, flights, hits, stand-ups).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "clash/archer/BaseArcher.h"
#include "clash/archer/BodyPartHit.h"
#include "clash/character/CharacterInGameData.h"
#include "clash/projectiles/Projectile.h"
#include "clash/weapons/ArcheryWeapon.h"
#include "content/GameData.h"
#include "content/clash/archers/ArcherAssembly.h"
#include "content/clash/weapons/ClashWeaponData.h"
#include "content/clash/weapons/WeaponModels.h"
#include "content/demo/DuelScene.h"
#include "content/sounds/GameSounds.h"
#include "core/pool/ObjectPooler.h"
#include "engine/host/EngineSetup.h"
#include "engine/host/HeadlessHost.h"
#include "platform/audio/AudioClipLibrary.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "support/AllocationCounter.h"

namespace {

using platform::GameObject;
using platform::Vec3;

constexpr float kStep = 0.02f;  // one physics step per frame

std::filesystem::path SaveDir(const char* name) {
  const auto dir = std::filesystem::temp_directory_path() / name;
  std::filesystem::remove_all(dir);
  return dir;
}

void ReportAllocations(benchmark::State& state, const bench::AllocationScope& scope, const char* counter) {
  state.counters[counter] = static_cast<double>(scope.Count()) / static_cast<double>(state.iterations());
}

// Two archers on sand with their bows loaded, the sounds in the library.
class Arena {
 public:
  Arena() {
    engine_ = std::make_unique<engine::HeadlessEngine>(
        engine::InstallHeadlessEngine(world(), {.saveDir = SaveDir("archery-bench-clash")}));
    content::GameSounds().AddAllTo(world().Get<platform::AudioClipLibrary>());
    weapons_ = content::LoadClashWeaponData(content::DataFolder() / "clashweapons.json");
    content::clash::RegisterWeaponTemplates(world(), weapons_, content::clash::HittableLayers());
    GameObject& ground = world().CreateGameObject("Sand");
    ground.transform().SetPosition({0, -0.5f, 0});
    ground.AddComponent<platform::BoxCollider>().SetSize({60, 1, 60});
    first = &Archer("First", {0, 0, -6});
    second = &Archer("Second", {0, 0, 6});
    host_.RunFrames(10);
  }

  BaseArcher& Archer(const char* name, const Vec3& at) {
    GameObject& object = world().CreateGameObject(name);
    object.transform().SetPosition(at);
    auto& archer = object.AddComponent<BaseArcher>();
    content::clash::AssembleArcher(world(), archer);
    archer.UpDateUiAndHealth();
    archer.LoadCurrentWeapon(weapons_.weapons.front().info);
    return archer;
  }

  // A lethal hit on the chest: the archer falls and stays a ragdoll.
  static void KnockDown(BaseArcher& archer) {
    for (BodyPartHit* part : archer.characterInGameCurr->gameObject().GetComponentsInChildren<BodyPartHit>()) {
      if (part->bodyPart == BodyPartType::HeartShot) part->TakeHit({0, 0, 1}, archer.maxHealth);
    }
  }

  // A projectile of `archer` drifting high above the ground without gravity: in flight for good.
  static Projectile& Drifting(BaseArcher& archer, GameObject& launchPoint) {
    archer.playerWeapon->Shoot(launchPoint.transform(), 0.5f, false, true);
    auto& projectile = *archer.playerWeapon->projectileObject->GetComponent<Projectile>();
    projectile.maxFlightTime = 1e9f;
    projectile.m_rigidbody->SetUseGravity(false);
    return projectile;
  }

  platform::World& world() { return host_.world(); }
  engine::HeadlessHost& host() { return host_; }

  BaseArcher* first = nullptr;
  BaseArcher* second = nullptr;

 private:
  engine::HeadlessHost host_{{.frameTime = kStep}};
  std::unique_ptr<engine::HeadlessEngine> engine_;
  content::ClashWeaponData weapons_;
};

void BM_ClashStepTwoRagdollsDownOneProjectile(benchmark::State& state) {
  Arena arena;
  Arena::KnockDown(*arena.first);
  Arena::KnockDown(*arena.second);
  arena.host().RunFrames(100);  // both fallen
  GameObject& high = arena.world().CreateGameObject("High");
  high.transform().SetPosition({0, 30, 0});
  Projectile& projectile = Arena::Drifting(*arena.first, high);
  arena.host().RunFrames(40);  // its trigger awake
  const bench::AllocationScope scope;
  for (auto _ : state) arena.host().RunFrames(1);
  ReportAllocations(state, scope, "allocs_per_frame");
  if (!projectile.isFlying) state.SkipWithError("the projectile landed while measured");
}
BENCHMARK(BM_ClashStepTwoRagdollsDownOneProjectile);

// A shot taken from the pool and put back, as a turn does it.
void BM_ClashShotFromPool(benchmark::State& state) {
  Arena arena;
  GameObject& high = arena.world().CreateGameObject("High");
  high.transform().SetPosition({0, 30, 0});
  ArcheryWeapon& bow = *arena.first->playerWeapon;
  const bench::AllocationScope scope;
  for (auto _ : state) {
    bow.Shoot(high.transform(), 0.5f, false, true);
    arena.host().RunFrames(1);
    bow.projectileObject->SetActive(false);
  }
  ReportAllocations(state, scope, "allocs_per_shot");
  state.counters["pool"] = static_cast<double>(arena.first->objectPooler->pool.size());
}
BENCHMARK(BM_ClashShotFromPool);

// Whole frames of the duel demo from its first turn on, ten seconds of play per run.
void BM_ClashDuelFrame(benchmark::State& state) {
  engine::HeadlessHost host({.frameTime = 1.0f / 60});
  engine::InstallHeadlessEngine(host.world(), {.saveDir = SaveDir("archery-bench-duel")});
  content::GameSounds().AddAllTo(host.world().Get<platform::AudioClipLibrary>());
  host.RegisterScene(content::kDuelSceneIndex, std::string(content::kDuelSceneName), content::BuildDuelScene);
  host.LoadFirstScene(content::kDuelSceneIndex);
  host.RunSeconds(1);
  const bench::AllocationScope scope;
  int allocating = 0;
  std::uint64_t most = 0;
  for (auto _ : state) {
    const bench::AllocationScope frame;
    host.RunFrames(1);
    allocating += frame.Count() > 0 ? 1 : 0;
    most = std::max(most, frame.Count());
  }
  ReportAllocations(state, scope, "allocs_per_frame");
  // Most frames are steady (aiming, flying, lying): the allocations come with the turn's events.
  state.counters["allocating_frames"] = allocating;
  state.counters["most_in_a_frame"] = static_cast<double>(most);
}
BENCHMARK(BM_ClashDuelFrame)->Iterations(600);

}  // namespace
