// A duel on the whole headless engine: the synthesised sounds, the services package over its
// stand-ins (analytics lines land in analytics.jsonl; with a viewer the package is started as the
// splash starts it, so rewarded ads are real shows that pay or do not), the shipped data and
// scenes, the run's transitions, and a match started as matchmaking starts one. By default the arena is a test
// ground with three spawn pairs at different distances (kTestPairs), standing in for
// RoundModeDesert; the shipped arenas can be played instead.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/ServicesSetup.h"
#include "clash/archer/BaseArcher.h"
#include "clash/match/EnvironmentHandlerRoundMode.h"
#include "clash/match/GamePlayUIRoundMode.h"
#include "clash/match/VsModeManager.h"
#include "clash/npc/ArcheryNpc.h"
#include "clash/player/ArcheryPlayer.h"
#include "content/GameData.h"
#include "content/clash/controller/RoundModeControllerScene.h"
#include "content/clash/controller/RoundModeHud.h"
#include "content/scenes/GameScenes.h"
#include "content/scenes/ServicesObject.h"
#include "content/sounds/GameSounds.h"
#include "core/GameplayManager.h"
#include "core/LevelManager.h"
#include "core/SceneNames.h"
#include "core/StringsScript.h"
#include "core/VibrationManager.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/sdk/ads/AdMobStandIn.h"
#include "engine/sdk/ads/MaxStandIn.h"
#include "platform/audio/AudioClipLibrary.h"
#include "platform/physics/BoxCollider.h"
#include "platform/runtime/World.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "services/AdsManager.h"
#include "services/CustomAdsScript.h"
#include "support/HeadlessLaunch.h"
#include "support/StandInsIdle.h"

namespace clash_match {

struct TestPair {
  platform::Vec3 player;
  platform::Vec3 enemy;
};
inline constexpr TestPair kTestPairs[] = {
    {{0, 0, -6}, {0, 0, 6}},
    {{-2, 0, -7}, {3, 0, 8}},
    {{1, 0, -5}, {-1, 0, 10}},
};

// How the player answers the rewarded ads of the run.
enum class Viewer { WatchesToTheEnd, RewardReportedTwice, ClosesEarly, NoAdAvailable };

struct MatchSetup {
  std::map<std::string, int, std::less<>> storedInts = {};
  bool shippedArena = false;  // play the shipped arena instead of the test ground
  SceneNames arena = SceneNames::RoundModeDesert;
  std::optional<Viewer> viewer = std::nullopt;  // none: the ads never start
};

class MatchWorld {
 public:
  static constexpr float kFrame = 1.0f / 60;

  explicit MatchWorld(const MatchSetup& setup = {}, engine::GlContext* drawWith = nullptr)
      : launch({.frameTime = kFrame, .storedInts = setup.storedInts, .drawWith = drawWith}), arena(setup.arena) {
    // Drawing every frame of a run-up on the software renderer would be most of a picture test's
    // time: a match with a renderer draws only the frames it pictures (DrawnFrame).
    if (drawWith) world.Get<engine::GlRenderer>().drawing = false;
    content::GameSounds().AddAllTo(world.Get<platform::AudioClipLibrary>());
    app::InstallServices(world, {.saveDir = launch.saveDir(),
                                 .forcedReachability = platform::NetworkReachability::ReachableViaLocalAreaNetwork});
    data = &content::ProvideGameData(world);
    content::RegisterGameScenes(world);
    if (!setup.shippedArena) {
      world.sceneRegistry().Register(static_cast<int>(arena), std::string(NameOf(arena)),
                                     [this](platform::World& w, platform::Scene&) { BuildTestArena(w); });
    }
    BuildRunObjects();
    launch.host().SetBeforeFrame([this](platform::World& w) {
      testsupport::WaitForStandIns(w);
      if (player_) player_(w);
    });
    if (setup.viewer) StartAds(*setup.viewer);
    StartMatch();
  }

  // Who plays the player's side: called before every frame (a bot on the real touch path).
  void PlayWith(std::function<void(platform::World&)> player) { player_ = std::move(player); }

  // Starts a match as matchmaking ends one (the arena made the active one, an opponent drawn from
  // the pool and revealed, the arena loaded; the fee is not taken) and runs until its controller
  // scene has started.
  void StartMatch() {
    StringsScript::activeEnvironment() = arena;
    const ShuffleData& opponent = data->shuffleDataScriptable.GetOpponent(world.random());
    StringsScript::selectedProfileData() = opponent;
    data->playerDataScriptable.SetEnemyName(opponent.playerName);
    world.LoadScene(static_cast<int>(arena));
    ASSERT_TRUE(RunUntil([this] { return manager() != nullptr; }, 2)) << "the controller scene never loaded";
    Frame();
  }

  void Frame() { launch.host().RunFrames(1); }
  // One frame, drawn by the match's renderer.
  void DrawnFrame() {
    auto& renderer = world.Get<engine::GlRenderer>();
    renderer.drawing = true;
    Frame();
    renderer.drawing = false;
  }
  // Until no full-screen ad covers the game (an interstitial closes on its own).
  void UntilNoAdShows() {
    ASSERT_TRUE(RunUntil([] { return !KestrowMediation::AdsManager::IsAdShowing(); }, 15)) << "an ad never closed";
  }
  void RunSeconds(float seconds) { launch.host().RunSeconds(seconds); }
  bool RunUntil(const std::function<bool()>& done, float seconds) { return launch.host().RunUntil(done, seconds); }

  VsModeManager* manager() const { return VsModeManager::Instance(world); }
  ArcheryPlayer* player() const { return world.FindObjectOfType<ArcheryPlayer>(); }
  ArcheryNpc* opponent() const { return world.FindObjectOfType<ArcheryNpc>(); }
  EnvironmentHandlerRoundMode* environment() const { return world.FindObjectOfType<EnvironmentHandlerRoundMode>(); }
  GamePlayUIRoundMode* hud() const { return world.FindObjectOfType<GamePlayUIRoundMode>(); }
  platform::GameObject* Object(std::string_view name) const { return world.Find(name); }
  bool Shown(std::string_view name) const { return world.Find(name) != nullptr; }
  int Stored(std::string_view key, int fallback = 0) const {
    return world.Get<platform::KeyValueStore>().GetInt(key, fallback);
  }
  bool InScene(SceneNames scene) const {
    return world.activeScene() && world.activeScene()->buildIndex() == static_cast<int>(scene);
  }

  // A touch on the middle of the named button, through the real input path.
  void Click(std::string_view name) {
    platform::GameObject* object = world.Find(name);
    ASSERT_NE(object, nullptr) << name << " is not on screen";
    const platform::Rect area = object->GetComponent<platform::RectTransform>()->screenRect();
    launch.input().Press(0, area.center());
    launch.input().Release(0);
    for (int i = 0; i < 3; ++i) Frame();
  }

  // The stand-in analytics lines that contain every one of `parts`.
  std::vector<std::string> AnalyticsLines(const std::vector<std::string>& parts) const {
    std::vector<std::string> found;
    std::ifstream file(launch.saveDir() / "analytics.jsonl");
    for (std::string line; std::getline(file, line);) {
      bool all = true;
      for (const auto& part : parts) all = all && line.find(part) != std::string::npos;
      if (all) found.push_back(line);
    }
    return found;
  }

  testsupport::HeadlessLaunch launch;
  platform::World& world = launch.world();
  SceneNames arena;
  content::GameData* data = nullptr;

 private:
  std::function<void(platform::World&)> player_;

  void BuildTestArena(platform::World& w) {
    platform::GameObject& ground = w.CreateGameObject("Sand");
    ground.transform().SetPosition({0, -0.5f, 0});
    ground.AddComponent<platform::BoxCollider>().SetSize({60, 1, 60});
    platform::GameObject& handlerObject = w.CreateGameObject("EnvironmentHandler");
    auto& handler = handlerObject.AddComponent<EnvironmentHandlerRoundMode>();
    handler.sceneName = arena;
    int index = 0;
    for (const TestPair& pair : kTestPairs) {
      platform::GameObject& mine = w.CreateGameObject("PlayerSpawn" + std::to_string(index));
      mine.transform().SetPosition(pair.player);
      platform::GameObject& theirs = w.CreateGameObject("EnemySpawn" + std::to_string(index));
      theirs.transform().SetPosition(pair.enemy);
      handler.spawnPoints.push_back({mine, theirs});
      ++index;
    }
  }

  // Starts the package as the splash does, then waits until a rewarded ad is ready (when one can be).
  void StartAds(Viewer viewer) {
    for (platform::AdStandInBehaviour* network :
         {&static_cast<engine::AdMobStandIn&>(world.Get<platform::AdMobKit>()).behaviour(),
          &static_cast<engine::MaxStandIn&>(world.Get<platform::AdMaxKit>()).behaviour()}) {
      network->fillRate = viewer == Viewer::NoAdAvailable ? 0 : 1;
      network->userClosesEarly = viewer == Viewer::ClosesEarly;
      network->rewardReportedTwice = viewer == Viewer::RewardReportedTwice;
    }
    KestrowMediation::CustomAdsScript& ads = *KestrowMediation::CustomAdsScript::Instance();
    ads.StartMediationPlugin();
    const auto started = ads.IsPluginInitialized();
    ASSERT_TRUE(RunUntil(started, 10)) << "the services never started";
    if (viewer == Viewer::NoAdAvailable) return;
    ASSERT_TRUE(RunUntil([&ads] { return ads.IsRewardedVideoLoaded(); }, 10)) << "no rewarded ad loaded";
  }

  void BuildRunObjects() {
    platform::GameObject& run = world.CreateGameObject("GameplayManager");
    world.DontDestroyOnLoad(run);
    auto& levels = run.AddComponent<LevelManager>();
    levels.levelDataScriptable = &data->levelDataScriptable;
    auto& transitions = run.AddComponent<GameplayManager>();
    transitions.levelManager = levels;
    transitions.roundModeDataScriptable = &data->roundModeDataScriptable;
    transitions.inventoryDataScriptable = &data->inventoryDataScriptable;
    run.AddComponent<VibrationManager>();
    content::BuildServicesObject(world);
    Frame();
  }
};

}  // namespace clash_match
