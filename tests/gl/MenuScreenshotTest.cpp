// Pictures of the menu as a player sees it: the home screen, the classic level map and the
// inventory, drawn by the OpenGL renderer into a hidden window on SDL's offscreen driver and
// written as PNGs ($ARCHERY_SCREENSHOT_DIR, else the test's temp folder). Skips without GL 3.3.
#include <gtest/gtest.h>

#include "content/GameData.h"
#include "content/menu/MainMenuScene.h"
#include "core/LevelManager.h"
#include "core/StringsScript.h"
#include "core/VibrationManager.h"
#include "core/ShellWorld.h"
#include "engine/animation/InstallAnimation.h"
#include "engine/audio/InstallAudio.h"
#include "engine/haptics/InstallHaptics.h"
#include "engine/input/InstallInput.h"
#include "engine/render/InstallRendering.h"
#include "engine/render/gl/InstallGlRenderer.h"
#include "engine/render/gl/Screenshot.h"
#include "engine/store/ProvideKeyValueStore.h"
#include "engine/tween/InstallTweens.h"
#include "engine/ui/InstallUi.h"
#include "platform/device/Screen.h"
#include "platform/ui/RectTransform.h"
#include "support/Pictures.h"

namespace menutest {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

class MenuScreenshotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    context_ = testsupport::OffscreenGlContext(kWidth, kHeight, error);
    if (!context_) GTEST_SKIP() << "no OpenGL 3.3 context: " << error;
    world_ = std::make_unique<platform::World>();
    platform::World& world = *world_;
    platform::KeyValueStore& store = engine::ProvideKeyValueStore(world, save_.path());
    store.SetInt(std::string(StringsScript::GameGold), 2450);
    store.SetInt(std::string(StringsScript::GameGems), 35);
    store.SetInt(std::string(StringsScript::DummyLevel), 4);
    for (int level = 0; level < 4; ++level) store.SetInt("LevelStars_" + std::to_string(level), 3 - level % 2);
    world.Provide(std::make_unique<platform::Screen>(kWidth, kHeight));
    engine::InstallHeadlessAudio(world);
    engine::InstallHeadlessHaptics(world);
    engine::InstallTweens(world);
    engine::InstallAnimation(world);
    engine::InstallRenderingCommon(world);
    engine::InstallGlRenderer(world, *context_);
    input_ = &engine::InstallScriptedInput(world);
    engine::InstallUi(world);
    content::GameData& data = content::ProvideGameData(world);
    data.inventoryDataScriptable.SaveDefaultBow();
    data.inventoryDataScriptable.SaveDefaultArrow();
    data.inventoryDataScriptable.SaveDefaultCharacter();
    platform::GameObject& run = world.CreateGameObject("Run");
    world.DontDestroyOnLoad(run);
    run.AddComponent<VibrationManager>();
    run.AddComponent<LevelManager>().levelDataScriptable = &data.levelDataScriptable;
    world.sceneRegistry().Register(static_cast<int>(SceneNames::MainMenu), "MainMenu", content::BuildMainMenu);
    world.LoadScene(static_cast<int>(SceneNames::MainMenu));
    world.FlushSceneLoads();
    Frames(40);
  }
  void TearDown() override {
    world_.reset();
    context_.reset();
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) world_->RunFrame(1.0f / 30.0f);
  }
  void Tap(std::string_view name) {
    platform::GameObject* object = world_->Find(name);
    ASSERT_NE(object, nullptr) << name;
    input_->Press(0, object->GetComponent<platform::RectTransform>()->screenRect().center());
    input_->Release(0);
    Frames(40);
  }
  void Save(const std::string& name) {
    testsupport::SavePicture(engine::Screenshot::Capture(kWidth, kHeight), name);
  }

  coretest::TempFolder save_;
  std::unique_ptr<engine::GlContext> context_;
  std::unique_ptr<platform::World> world_;
  engine::ScriptedInput* input_ = nullptr;
};

TEST_F(MenuScreenshotTest, HomeLevelMapAndInventory) {
  Save("menu_home.png");
  Tap("ClassicModeButton");
  Save("menu_level_map.png");
  Tap("BackButton");
  Tap("InventoryTab");
  Save("menu_inventory.png");
  Tap("Card_BlackWidowBow");
  Save("menu_inventory_selected.png");
  Tap("ArrowTab");
  Save("menu_inventory_arrows.png");
  Tap("SettingsButton");
  Save("menu_settings.png");
}

}  // namespace
}  // namespace menutest
