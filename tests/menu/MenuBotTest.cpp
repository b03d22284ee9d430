// The menu bot through the real touch path: it starts the next classic level from the map, buys
// and equips a bow with the coins earned in earlier runs, and gives up an errand it cannot do.
#include "menu/MenuWorld.h"

#include "app/bots/MenuBot.h"

namespace menutest {
namespace {

bool RunBot(MenuWorld& menu, app::MenuBot& bot, int frames) {
  for (int i = 0; i < frames && !bot.done(); ++i) {
    bot.BeforeFrame(menu.world());
    menu.Frames(1);
  }
  menu.Settle();
  return bot.done();
}

TEST_F(MenuTest, BotStartsTheNextLevelFromTheMap) {
  MenuWorld& menu = Launch({.storedInts = {{"DummyLevel", 2}, {"Level", 2}}});
  app::MenuBot bot(menu.input(), app::MenuBot::Errand::StartNextLevel);
  ASSERT_TRUE(RunBot(menu, bot, 200));
  EXPECT_EQ(menu.shell->ActiveScene(), menu.shell->data->levelDataScriptable.GetLevelScene(2));
}

TEST_F(MenuTest, BotBuysAndEquipsABowWithEarnedCoins) {
  MenuWorld& menu = Launch({.storedInts = {{"GameGold_Pref", 2000}}});
  app::MenuBot bot(menu.input(), app::MenuBot::Errand::BuyBow, "BloodPanzerBow");
  ASSERT_TRUE(RunBot(menu, bot, 300));
  EXPECT_EQ(menu.store().GetInt("GameGold_Pref"), 200);
  EXPECT_EQ(menu.store().GetString("Equipped_Bow"), "BloodPanzerBow");
  EXPECT_TRUE(menu.Shown("PlayButton"));
}

TEST_F(MenuTest, BotGivesUpAnErrandWhoseControlNeverComes) {
  MenuWorld& menu = Launch();
  app::MenuBot bot(menu.input(), app::MenuBot::Errand::BuyBow, "NoSuchBow");
  EXPECT_FALSE(RunBot(menu, bot, app::MenuBot::kGiveUpFrames + 60));
  EXPECT_TRUE(bot.gaveUp());
  EXPECT_EQ(bot.taps(), 2) << "the inventory and its bow tab";
}

}  // namespace
}  // namespace menutest
