// The classic level map on the launched game: stored stars and locks, the snap and the marker on
// the frontier level, the start button that plays the current level and a tapped level played.
#include "menu/MenuWorld.h"

#include <cmath>

#include "menu/LevelMenuHandler.h"
#include "platform/ui/ScrollRect.h"

namespace menutest {
namespace {

// The stored progress and the button expected to hold the marker. They differ when the progress
// may run past the last level, as in the case of 40.
struct MapCase {
  int dummyLevel;
  int frontierButton;  // the one the map centres and the marker sits on; -1: the last
};

// Adds each star's own active flag as 0 or 1. activeSelf ignores the parents, so the count does
// not depend on the button being visible.
int StarsShown(const LevelButton& button) {
  int shown = 0;
  for (const auto& star : button.levelStars) shown += star->activeSelf();
  return shown;
}

// 60 frames of 0.05 s are 3 s of game time. With fewer, the marker could still be on its way when
// its position is compared.
MenuWorld& OpenMap(MenuWorld& menu) {
  menu.Tap("ClassicModeButton");
  menu.Frames(60);  // the snap, the marker's wait and its walk
  return menu;
}

TEST_F(MenuTest, MapShowsStoredStarsAndLocks) {
  MenuWorld& menu = OpenMap(
      Launch({.storedInts = {{"DummyLevel", 3}, {"LevelStars_0", 3}, {"LevelStars_1", 1}, {"LevelStars_2", 2}}}));
  auto& map = menu.Find<LevelMenuHandler>();
  ASSERT_EQ(static_cast<int>(map.levelButtons.size()), menu.shell->data->levelDataScriptable.GetTotalLevelCounts());
  // The last two levels have no stored stars and must show 0. Index 3 is open yet unplayed, so it
  // has no stars and no lock.
  const int expectedStars[] = {3, 1, 2, 0, 0};
  for (int i = 0; i < 5; ++i) {
    const LevelButton& button = *map.levelButtons[static_cast<std::size_t>(i)];
    SCOPED_TRACE(i);
    EXPECT_EQ(button.levelIndex, i);
    EXPECT_EQ(button.levelNo->text(), std::to_string(i + 1));
    EXPECT_EQ(StarsShown(button), expectedStars[i]);
    // DummyLevel is the index of the furthest open level, itself included: with 3 stored, buttons
    // 0 to 3 can be pressed and 4 is locked.
    EXPECT_EQ(button.button->interactable(), i <= 3);
    EXPECT_EQ(button.lockedIcon->activeSelf(), i > 3);
  }
  // The launch does not store this key, so the 1 is written while the game runs. The default of 0
  // makes a missing key fail.
  EXPECT_EQ(menu.store().GetInt("VADAZIZEVUVOD_Played", 0), 1);
}

class MapFrontier : public MenuTest, public ::testing::WithParamInterface<MapCase> {};

TEST_P(MapFrontier, CentresTheFrontierLevelAndPutsTheMarkerOnIt) {
  MenuWorld& menu = OpenMap(Launch({.storedInts = {{"DummyLevel", GetParam().dummyLevel}}}));
  auto& map = menu.Find<LevelMenuHandler>();
  // -1 becomes the last index here, so the case holds however many levels the table has.
  const int k =
      GetParam().frontierButton < 0 ? static_cast<int>(map.levelButtons.size()) - 1 : GetParam().frontierButton;
  const LevelButton& frontier = *map.levelButtons[static_cast<std::size_t>(k)];
  const platform::Rect view = map.levelButtonsScrollRect->viewport->screenRect();
  const platform::Rect button = frontier.GetComponent<platform::RectTransform>()->screenRect();
  const platform::Rect content = map.levelButtonsScrollRect->content->screenRect();
  // Centred, unless the scroll view's spring holds an end of the map at the view's edge.
  const bool heldAtAnEnd = std::abs(content.yMin() - view.yMin()) < 2 || std::abs(content.yMax() - view.yMax()) < 2;
  if (!heldAtAnEnd) {
    EXPECT_NEAR(button.center().y, view.center().y, 2.0f);
  }
  // Checked at the ends of the map too, where the centring check above is skipped.
  EXPECT_TRUE(view.Contains(button.center()));
  EXPECT_LT(glm::distance(map.levelSelectionIndicator->transform().position(), frontier.transform().position()), 1.0f);
  // The comparison uses the stored number, not the frontier's index, so a progress beyond the
  // table opens every button.
  for (std::size_t i = 0; i < map.levelButtons.size(); ++i) {
    EXPECT_EQ(map.levelButtons[i]->button->interactable(), static_cast<int>(i) <= GetParam().dummyLevel) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(DummyLevels, MapFrontier, ::testing::Values(MapCase{0, 0}, MapCase{6, 6}, MapCase{40, -1}));

TEST_F(MenuTest, StartPlaysTheCurrentLevelAndClearsTheReentryFlags) {
  MenuWorld& menu = OpenMap(Launch({.storedInts = {{"DummyLevel", 1}, {"Level", 1}}}));
  // Raised beforehand so that the check after the tap proves it was cleared. The flag is global
  // state, not part of the launched menu.
  StringsScript::onButtonClickHomeRoundMode() = true;
  menu.Tap("StartButton");
  EXPECT_FALSE(StringsScript::onButtonClickNext());
  EXPECT_FALSE(StringsScript::onButtonClickHomeRoundMode());
  menu.Frames(5);
  EXPECT_NE(menu.shell->ActiveScene(), SceneNames::MainMenu);
  EXPECT_EQ(menu.shell->ActiveScene(), menu.shell->data->levelDataScriptable.GetLevelScene(1));
}

TEST_F(MenuTest, TappingAPlayableLevelPlaysThatLevel) {
  MenuWorld& menu = OpenMap(Launch({.storedInts = {{"DummyLevel", 2}, {"Level", 2}}}));
  // Object names count from 1 and GetLevelScene from 0, so Level_2 is index 1. The stored level is
  // 2, so the expected scene follows from the tap and not from the saved level.
  menu.Tap("Level_2");
  menu.Frames(5);
  EXPECT_EQ(menu.shell->ActiveScene(), menu.shell->data->levelDataScriptable.GetLevelScene(1));
}

TEST_F(MenuTest, BackLeadsHomeAndALockedLevelCannotBeStarted) {
  MenuWorld& menu = OpenMap(Launch());
  // Nothing is stored, so the map is at its first level and the third cannot be pressed.
  menu.Tap("Level_3");  // locked
  EXPECT_EQ(menu.shell->ActiveScene(), SceneNames::MainMenu);
  menu.Tap("BackButton");
  menu.Settle();
  EXPECT_TRUE(menu.Shown("HomeScreen"));
  EXPECT_FALSE(menu.Shown("LevelScreen"));
  EXPECT_TRUE(menu.Find<MenuAnimHandler>().isSideButtonIn);
}

}  // namespace
}  // namespace menutest
