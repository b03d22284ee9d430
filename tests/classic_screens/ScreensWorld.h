// A headless classic level with only its screens: the real engine over a temp save folder with
// the synthesised sound bank, the services package over its stand-ins (analytics lines land in
// analytics.jsonl), the shipped data assets, the run's level manager over a list of 40 levels of
// 100 stage points, the transitions and haptics, and the screens built into the controller scene
// as its builder does. The other scenes are empty, so a transition only logs its scene load.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/ServicesSetup.h"
#include "classic/GamePlayUI.h"
#include "content/GameData.h"
#include "content/classic/ClassicScreensBuilder.h"
#include "content/scenes/ServicesObject.h"
#include "content/sounds/GameSounds.h"
#include "core/GameplayManager.h"
#include "core/LevelData.h"
#include "core/LevelDataScriptable.h"
#include "core/LevelManager.h"
#include "core/SceneNames.h"
#include "core/StringsScript.h"
#include "core/VibrationManager.h"
#include "platform/audio/AudioClipLibrary.h"
#include "platform/runtime/World.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "support/HeadlessLaunch.h"
#include "support/LogCapture.h"

namespace screenstest {

// The level in play when the screens start.
struct LevelSetup {
  int levelIndex = 12;    // CurrLevel
  int dummyLevel = 12;    // "DummyLevel"
  bool isCurrent = true;  // the frontier level
  bool tutorial = false;
};

inline constexpr int kLevelCount = 40;
inline constexpr int kStagePoints = 100;

class ScreensWorld {
 public:
  static constexpr float kFrame = 0.05f;

  // Draws with OpenGL in `drawWith`, which must outlive the world; without it the null renderer draws.
  explicit ScreensWorld(const LevelSetup& setup = {}, engine::GlContext* drawWith = nullptr)
      : launch({.frameTime = kFrame, .device = Device(), .drawWith = drawWith}) {
    content::GameSounds().AddAllTo(world.Get<platform::AudioClipLibrary>());
    app::InstallServices(world, {.saveDir = launch.saveDir(), .forcedReachability = Device().reachability});
    data = &content::ProvideGameData(world);
    store = &world.Get<platform::KeyValueStore>();
    store->SetInt(StringsScript::Level, setup.isCurrent ? setup.levelIndex : kLevelCount);
    store->SetInt(StringsScript::DummyLevel, setup.dummyLevel);
    BuildLevelList();
    BuildRunObjects(setup);
    RegisterScenes();
    world.LoadScene(static_cast<int>(SceneNames::ClassicModeController));
    world.FlushSceneLoads();
    Frame();
  }

  void Frame() { launch.host().RunFrames(1); }
  void RunSeconds(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) Frame();
  }

  // A touch on the middle of the button, through the real input path.
  void Click(const platform::Ref<platform::Button>& button) {
    ASSERT_TRUE(button) << "no such button";
    const platform::Rect area = button->GetComponent<platform::RectTransform>()->screenRect();
    input->Press(0, area.center());
    input->Release(0);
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

  LevelManager& levels() const { return *levelManager; }

  testsupport::HeadlessLaunch launch;
  platform::World& world = launch.world();
  testsupport::LogCapture log{world};
  engine::ScriptedInput* input = &launch.input();
  engine::HapticRecorder* haptics = &launch.haptics();
  content::GameData* data = nullptr;
  platform::KeyValueStore* store = nullptr;
  LevelDataScriptable levelList;
  LevelManager* levelManager = nullptr;
  GamePlayUI* ui = nullptr;

 private:
  static platform::DeviceSettings Device() {
    platform::DeviceSettings device;
    device.systemMemoryMB = 4096;
    device.reachability = platform::NetworkReachability::ReachableViaLocalAreaNetwork;
    return device;
  }

  void BuildLevelList() {
    for (int i = 0; i < kLevelCount; ++i) {
      LevelDataInfoScriptable entry;
      entry.stagePoints = kStagePoints;
      entry.scene = i % 2 == 0 ? SceneNames::ClassicModeDesert : SceneNames::ClassicModeInterior;
      entry.levelTemplate = std::make_shared<LevelData>();
      entry.levelTemplate->levelIndex = i;
      entry.levelTemplate->levelDataScriptable = &levelList;
      levelList.stageData.push_back(std::move(entry));
    }
    levelList.tutorialLevel = levelList.stageData.front();
  }

  void BuildRunObjects(const LevelSetup& setup) {
    platform::GameObject& run = world.CreateGameObject("GameplayManager");
    world.DontDestroyOnLoad(run);
    levelManager = &run.AddComponent<LevelManager>();
    levelManager->levelDataScriptable = &levelList;
    auto& transitions = run.AddComponent<GameplayManager>();
    transitions.levelManager = *levelManager;
    run.AddComponent<VibrationManager>();
    content::BuildServicesObject(world);
    Frame();  // the level manager starts: CurrLevel from "Level"
    levelManager->CurrLevel = setup.levelIndex;
    levelManager->isCurrentLevel = setup.isCurrent;
    levelManager->isTutorial = setup.tutorial;
    levelManager->SetSelectedLevelIndex(setup.isCurrent ? setup.levelIndex : setup.dummyLevel);
  }

  void RegisterScenes() {
    for (const auto& [scene, name] : EnumNames<SceneNames>::table) {
      platform::SceneBuilder builder = [](platform::World&, platform::Scene&) {};
      if (scene == SceneNames::ClassicModeController) {
        builder = [this](platform::World& w, platform::Scene&) { ui = &content::BuildClassicScreens(w, nullptr); };
      }
      world.sceneRegistry().Register(static_cast<int>(scene), std::string(name), builder);
    }
  }
};

// Points collected on the level in play, as the shot controller adds them.
inline void Collect(ScreensWorld& s, int points) { s.levels().IsLevelPassed(points); }

// The shot controller's win: the frontier level advances both counters before the win screen.
inline void Win(ScreensWorld& s) {
  if (s.levels().isCurrentLevel) {
    s.store->SetInt(StringsScript::Level, s.store->GetInt(StringsScript::Level, 0) + 1);
    s.levels().SetDummyClassicLevelNo(s.levels().DummyClassicLevelNo() + 1);
  }
  s.ui->CallWinPanel();
}

}  // namespace screenstest
