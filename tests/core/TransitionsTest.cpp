// Scene transitions after the launch: the loading screen, the menu's return flags and the choice
// of the classic level to load.
#include <gtest/gtest.h>

#include "core/GameplayManager.h"
#include "core/LevelManager.h"
#include "core/Loading.h"
#include "core/StringsScript.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/core/ShellWorld.h"

namespace coretest {
namespace {

// A returning player's launch, run up to the main menu.
class AtTheMenu : public testing::Test {
 protected:
  // Adds "TutorialComplete" with emplace, which keeps a value the test has given itself. The
  // ASSERT leaves only this helper, not the calling test, but `game` is set by then.
  void Open(Launch launch) {
    launch.storedInts.emplace("TutorialComplete", 1);
    game = std::make_unique<ShellWorld>(save.path(), launch);
    ASSERT_TRUE(game->RunUntilActive(SceneNames::MainMenu));
    // Drops the lines of the launch, so SceneLoads() in the tests lists only what happens after
    // the menu has opened.
    game->log.Clear();
  }
  // Dereferences the static handle, so it may be called only after Open() has brought the game to
  // the menu.
  platform::GameObject& loadingScreen() const { return *GameplayManager::loadingScreen(); }

  // Declared before `game` so that it is destroyed after it: the world ends while its save folder
  // still exists.
  TempFolder save;
  std::unique_ptr<ShellWorld> game;
};

// The bar takes 3 s, counted in frames of 0.05 s from the moment the screen is shown. The screen
// outlives the load of the new scene, so one Loading reference serves for the whole test.
TEST_F(AtTheMenu, LoadingScreenRunsItsBarOverTheNewSceneAndHidesAfterThreeSeconds) {
  Open({});
  EXPECT_FALSE(loadingScreen().activeSelf());
  GameplayManager::LoadMainMenuFromGamePlay();
  EXPECT_TRUE(loadingScreen().activeSelf());
  game->Frame();
  EXPECT_EQ(game->SceneLoads(), std::vector<std::string>{"scene loaded: MainMenu (1, single)"});

  Loading& loading = *loadingScreen().GetComponent<Loading>();
  game->RunSeconds(1.0f);
  // One frame plus 20 make 1.05 s, and 1.05 / 3 is 0.35 of the bar.
  EXPECT_NEAR(loading.progress, 1.05f / 3, 0.02f);
  EXPECT_FLOAT_EQ(loading.fillImage->fillAmount(), loading.progress);
  EXPECT_EQ(loading.loadingAmountText->text(),
            std::to_string(static_cast<int>(std::floor(loading.progress * 100))) + "%");
  // 37 more frames bring the total to 58, or 2.9 s, when the screen must still show. The 4 frames
  // after that reach 3.1 s, past the end.
  game->RunSeconds(1.85f);
  EXPECT_TRUE(loadingScreen().activeSelf());
  game->RunSeconds(0.2f);
  EXPECT_FALSE(loadingScreen().activeSelf());
  EXPECT_EQ(loading.loadingAmountText->text(), "100%");
}

TEST_F(AtTheMenu, ShowingTheLoadingScreenAgainStartsItsBarAgain) {
  Open({});
  GameplayManager::LoadMainMenuFromGamePlay();
  // 3.5 s lets the first run of the bar finish and hide the screen before it is shown again.
  game->RunSeconds(3.5f);
  GameplayManager::OnButtonClickHomeRoundMode();
  game->Frame();
  Loading& loading = *loadingScreen().GetComponent<Loading>();
  // One frame into the second run the bar stands at about 0.05 / 3 = 0.017; a bar that had kept
  // its old progress would be near 1.
  EXPECT_LT(loading.progress, 0.05f);
  EXPECT_TRUE(StringsScript::onButtonClickHomeRoundMode());
  EXPECT_FALSE(StringsScript::onButtonClickNext());
}

TEST_F(AtTheMenu, NextReturnsToTheMenuWithItsFlag) {
  Open({});
  GameplayManager::OnButtonClickNext();
  game->Frame();
  EXPECT_TRUE(StringsScript::onButtonClickNext());
  EXPECT_TRUE(loadingScreen().activeSelf());
  EXPECT_EQ(game->SceneLoads(), std::vector<std::string>{"scene loaded: MainMenu (1, single)"});
}

TEST_F(AtTheMenu, CurrentLevelLoadsTheFrontierLevelsEnvironment) {
  Open({.storedInts = {{"Level", 2}, {"DummyLevel", 2}}});
  GameplayManager::LoadGamePlayCurrent();
  game->Frame();
  const auto& levels = game->data->levelDataScriptable;
  EXPECT_TRUE(LevelManager::instance()->isCurrentLevel);
  EXPECT_EQ(LevelManager::instance()->CurrLevel, 2);
  EXPECT_EQ(LevelManager::instance()->SelectedLevelIndex(), 2);
  // The expected scene comes from the level data itself, so the test holds whichever environment
  // level 2 uses.
  const std::string scene(NameOf(levels.GetLevelScene(2)));
  EXPECT_EQ(game->SceneLoads(), (std::vector<std::string>{
                                    "scene loaded: " + scene + " (" +
                                        std::to_string(static_cast<int>(levels.GetLevelScene(2))) + ", single)",
                                }));
  // The controller scene follows one frame after the environment, which is why the list above
  // holds a single entry.
  game->Frame();
  EXPECT_EQ(game->SceneLoads().back(), "scene loaded: ClassicModeController (2, additive)");
}

// Only the call's own effect on LevelManager is checked, so no frame runs. With 5 stored, level 3
// is a replay and level 5 is the current one.
TEST_F(AtTheMenu, ChosenLevelIsCurrentOnlyWhenItIsTheDisplayedFrontier) {
  Open({.storedInts = {{"Level", 5}, {"DummyLevel", 5}}});
  GameplayManager::LoadGamePlayIndex(3);
  EXPECT_FALSE(LevelManager::instance()->isCurrentLevel);
  EXPECT_EQ(LevelManager::instance()->CurrLevel, 3);
  EXPECT_TRUE(game->log.Has("Level no: 3"));
  GameplayManager::LoadGamePlayIndex(5);
  EXPECT_TRUE(LevelManager::instance()->isCurrentLevel);
  EXPECT_EQ(LevelManager::instance()->SelectedLevelIndex(), 5);
}

TEST_F(AtTheMenu, IndexBeyondTheListLoadsTheStoredCurrentLevel) {
  Open({.storedInts = {{"Level", 4}, {"DummyLevel", 4}}});
  // The list has 30 levels, so 99 names none of them and the stored level 4 is used instead.
  GameplayManager::LoadGamePlayIndex(99);
  game->Frame();
  EXPECT_EQ(LevelManager::instance()->CurrLevel, 4);
  EXPECT_TRUE(game->log.Has("Level no: 4"));
  const SceneNames scene = game->data->levelDataScriptable.GetLevelScene(4);
  EXPECT_EQ(game->SceneLoads().front(), "scene loaded: " + std::string(NameOf(scene)) + " (" +
                                            std::to_string(static_cast<int>(scene)) + ", single)");
}

TEST_F(AtTheMenu, IndexBeyondTheListAfterTheListIsWonLoadsARandomLevel) {
  // Written out because the launch values need it before the world, and with it the level data,
  // exists; the ASSERT below ties it to the real list.
  const int count = 30;
  Open({.storedInts = {{"Level", count}, {"DummyLevel", 36}, {"RandomLevel", 7}}});
  ASSERT_EQ(game->data->levelDataScriptable.GetTotalLevelCounts(), count);
  GameplayManager::LoadGamePlayIndex(40);
  const int picked = LevelManager::instance()->CurrLevel;
  // The pick lies in 2 to 29 and differs from the stored 7, the previous pick. It is then stored
  // in turn, so the next pick can avoid it.
  EXPECT_GE(picked, 2);
  EXPECT_LT(picked, count);
  EXPECT_NE(picked, 7);
  EXPECT_EQ(game->store->GetInt("RandomLevel"), picked);
  EXPECT_EQ(LevelManager::instance()->SelectedLevelIndex(), 36)
      << "a random level keeps its stars under \"DummyLevel\"";
  EXPECT_TRUE(game->log.Has("Level no: " + std::to_string(picked)));
}

}  // namespace
}  // namespace coretest
