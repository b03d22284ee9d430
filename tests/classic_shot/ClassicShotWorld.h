// A classic level on the headless engine for the shot tests: the real controller scene, a level
// manager over a one-level list, and helpers that place targets, fruit and catchers on the line
// of sight and shoot through the real touch path (scripted presses in the aiming area).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "classic/Arrow.h"
#include "classic/BowArrowControllerHandler.h"
#include "classic/Breakables.h"
#include "classic/ClassicScreens.h"
#include "classic/Controller.h"
#include "classic/GamePlayUI.h"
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
#include "platform/runtime/World.h"

namespace classic_shot {

// Records what the shot code asks of the screens, in order.
class ScreensRecorder final : public platform::Component, public ClassicScreens {
 public:
  std::vector<std::string> calls;
  void CallWinPanel() override { calls.push_back("Win"); }
  void CallLoosePanel() override { calls.push_back("Loose"); }
  void CallRevivePanel() override { calls.push_back("Revive"); }
  void EndTutorial() override { calls.push_back("EndTutorial"); }
  void LevelScore(int value) override { calls.push_back("Score " + std::to_string(value)); }
  void Missed() override { calls.push_back("Missed"); }
  void SwitchTutorial(bool show) override { calls.push_back(show ? "Tutorial on" : "Tutorial off"); }
  void SwitchTutorialStep(int step) override { calls.push_back("Step " + std::to_string(step)); }
};

class ClassicShotWorld : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 50;
  static constexpr platform::Vec3 kEye{0, 1.6f, 0};
  static constexpr platform::Vec2 kAimPoint{270, 480};

  void SetUp() override {
    saveDir_ = std::filesystem::path(::testing::TempDir()) /
               ("classic-shot-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(saveDir_);
    engine_ = std::make_unique<engine::HeadlessEngine>(engine::InstallHeadlessEngine(world(), {.saveDir = saveDir_}));
    content::ProvideGameData(world());
    BuildLevelList(stagePoints_);
    platform::GameObject& managerObject = world().CreateGameObject("LevelManager");
    world().DontDestroyOnLoad(managerObject);
    levels_ = &managerObject.AddComponent<LevelManager>();
    levels_->levelDataScriptable = &levelList_;
    levels_->isCurrentLevel = true;
    host_.RegisterScene(static_cast<int>(SceneNames::ClassicModeController), "ClassicModeController",
                        content::BuildClassicModeController);
  }

  // Loads the controller scene and skips the opening camera flight.
  void StartLevel() {
    host_.LoadFirstScene(static_cast<int>(SceneNames::ClassicModeController), platform::LoadSceneMode::Additive);
    host_.RunFrames(2);
    world().FindObjectOfType<LevelStartCamAnimHandler>()->CancelAnimation();
    handler_ = world().FindObjectOfType<BowArrowControllerHandler>();
    controller_ = world().FindObjectOfType<Controller>();
    host_.RunFrames(1);
  }

  // The recorder stands in for the level's own screens, which are taken away with their dialogues.
  void ConnectScreens() {
    if (auto* built = world().FindObjectOfType<GamePlayUI>(true)) world().Destroy(built->gameObject());
    auto& screens = world().CreateGameObject("Screens").AddComponent<ScreensRecorder>();
    handler_->gameplayUI = screens;
    controller_->gamePlayUi = screens;
    screens_ = &screens;
  }

  void BuildLevelList(int stagePoints) {
    levelList_.stageData.resize(1);
    levelList_.stageData[0].stagePoints = stagePoints;
    auto levelTemplate = std::make_shared<LevelData>();
    levelTemplate->levelIndex = 0;
    levelTemplate->levelDataScriptable = &levelList_;
    levelList_.stageData[0].levelTemplate = levelTemplate;
  }

  platform::World& world() { return host_.world(); }
  engine::ScriptedInput& input() { return engine_->input; }
  int collected() const { return levelList_.stageData[0].levelTemplate->PointCollected; }

  // Objects on the line of sight, `distance` units ahead of the eye.
  Target& PlaceTarget(float distance, int value) {
    platform::GameObject& object = Place("Target", distance, {2, 2, 0.3f});
    Target& target = object.AddComponent<Target>();
    target.value = value;
    target.arrowParent = object;
    target.canShowImpact = false;
    return target;
  }
  Breakables& PlaceBreakable(float distance, int value) {
    platform::GameObject& object = world().CreateGameObject("Fruit");
    object.transform().SetPosition(kEye + platform::Vec3(0, 0, distance));
    object.AddComponent<platform::CapsuleCollider>().SetRadius(0.4f);
    Breakables& fruit = object.AddComponent<Breakables>();
    fruit.value = value;
    fruit.mesh = object;
    fruit.canShowImpact = false;
    return fruit;
  }
  platform::GameObject& PlaceWall(float distance) {
    platform::GameObject& wall = Place("Wall", distance, {30, 30, 0.5f});
    wall.AddComponent<MissObject>();
    return wall;
  }

  // True once the arrow camera's touch blocker is gone and the bow can be drawn again.
  bool ReadyToAim() {
    const platform::GameObject* blocker = host_.world().Find("ArrowFlightTouchBlocker");
    return blocker == nullptr && !handler_->IsBowPulled;
  }

  // Until the last arrow's camera has been put away by what it reached.
  void WaitUntilReady() {
    ASSERT_TRUE(host_.RunUntil([&] { return ReadyToAim(); }, 10));
  }

  // Press in the aiming area, hold for `holdFrames`, lift.
  void Tap(int holdFrames) {
    input().Press(0, kAimPoint);
    input().Wait(holdFrames);
    input().Release(0);
    host_.RunFrames(holdFrames + 3);
  }

  // One whole shot through touch: wait until aiming is possible, draw fully, release, and wait
  // for the arrow to report.
  void Shoot() {
    WaitUntilReady();
    const int before = reports_;
    input().Press(0, kAimPoint);
    ASSERT_TRUE(host_.RunUntil([&] { return controller_->IsPulledMax() && handler_->canShootArrow; }, 3));
    input().Release(0);
    ASSERT_TRUE(host_.RunUntil([&] { return reports_ > before; }, 10));
  }

  // Counts hits and misses of every arrow of both supplies.
  void CountReports() {
    for (const auto* list : {&controller_->availableArrows, &controller_->arrowToBeRewarded}) {
      for (const auto& arrow : *list) {
        arrow->OnArrowHit.Subscribe([this] { ++reports_; });
        arrow->OnArrowMiss.Subscribe([this] { ++reports_; });
      }
    }
  }

  engine::HeadlessHost host_{{.frameTime = kFrame}};
  std::unique_ptr<engine::HeadlessEngine> engine_;
  std::filesystem::path saveDir_;
  LevelDataScriptable levelList_;
  int stagePoints_ = 100;
  LevelManager* levels_ = nullptr;
  BowArrowControllerHandler* handler_ = nullptr;
  Controller* controller_ = nullptr;
  ScreensRecorder* screens_ = nullptr;
  int reports_ = 0;

 private:
  platform::GameObject& Place(const char* name, float distance, const platform::Vec3& size) {
    platform::GameObject& object = world().CreateGameObject(name);
    object.transform().SetPosition(kEye + platform::Vec3(0, 0, distance));
    object.AddComponent<platform::BoxCollider>().SetSize(size);
    return object;
  }
};

}  // namespace classic_shot
