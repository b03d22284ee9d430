/*
 * Launches the game with coins and gems already stored and checks that one tap leads from home to
 * the level screen.
 */
#include "menu/MenuWorld.h"

namespace menutest {
namespace {

TEST_F(MenuTest, HomeScreenOpensWithTheCounters) {
  MenuWorld& menu = Launch({.storedInts = {{"GameGold_Pref", 1234}, {"GameGems_Pref", 56}}});
  EXPECT_TRUE(menu.Shown("HomeScreen"));
  EXPECT_FALSE(menu.Shown("LevelScreen"));
  menu.Tap("ClassicModeButton");
  menu.Settle();
  EXPECT_TRUE(menu.Shown("LevelScreen"));
}

}  // namespace
}  // namespace menutest
