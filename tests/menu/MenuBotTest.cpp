// The menu bot through the real touch path: it starts the next classic level from the map, buys
// and equips a bow with the coins earned in earlier runs, gives up an errand it cannot do, and
// taps only on a settled screen.
#include "menu/MenuWorld.h"

#include "app/bots/MenuBot.h"
#include "core/GameplayManager.h"
#include "platform/animation/Animation.h"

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

constexpr float kAppFrame = 1.0f / 60;
constexpr double kSlideSeconds = 0.3;  // of the menu's screen switches

// Whether one of the menu's slides is under way: its clips hold their last pose once played out.
bool Sliding(const platform::Animation& animation) {
  const std::string_view slides[] = {StringsScript::HeaderTopBarDown,    StringsScript::HeaderTopBarUp,
                                     StringsScript::HeaderBottomBarDown, StringsScript::HeaderBottomBarUp,
                                     StringsScript::SideButtonsIn,       StringsScript::SideButtonsOut,
                                     StringsScript::BottomBarActive,     StringsScript::BottomBarInActive};
  for (const std::string_view name : slides) {
    const platform::AnimationState* state = animation.GetState(name);
    if (state && state->enabled() && state->time() < state->length()) return true;
  }
  return false;
}

// A player (and a picture of the run) sees each screen settled: the bot never taps while a slide
// of the last screen switch still plays or while the loading screen covers the menu, from home
// through the map to the level, and on the map the menu reopens on after a won level.
TEST_F(MenuTest, BotTapsOnlyOnceTheScreenHasSettled) {
  struct Opening {
    const char* name;
    void (*open)();
    int taps;
  };
  const Opening openings[] = {{"at home", [] {}, 3}, {"back from a won level", GameplayManager::OnButtonClickNext, 1}};
  for (const Opening& opening : openings) {
    SCOPED_TRACE(opening.name);
    MenuWorld& menu = Launch({.storedInts = {{"DummyLevel", 2}, {"Level", 2}}});
    platform::World& world = menu.world();
    // At the frame rate of a headless run, which draws the pictures.
    const auto frame = [&] {
      testsupport::WaitForStandIns(world);
      world.RunFrame(kAppFrame);
    };
    opening.open();
    frame();  // the scene load, under the loading screen
    app::MenuBot bot(menu.input(), app::MenuBot::Errand::StartNextLevel);
    std::vector<platform::Animation*> animations;
    double uncoveredSince = 0;
    for (int i = 0; i < 1200 && !bot.done(); ++i) {
      if (menu.Shown("LoadingScreen")) uncoveredSince = world.time().unscaledTime;
      const int taps = bot.taps();
      bot.BeforeFrame(world);
      if (bot.taps() > taps) {
        EXPECT_GE(world.time().unscaledTime - uncoveredSince, kSlideSeconds) << "tap " << bot.taps();
        world.FindObjectsOfType(animations);
        for (const platform::Animation* animation : animations)
          EXPECT_FALSE(Sliding(*animation)) << animation->gameObject().name() << " at tap " << bot.taps();
      }
      frame();
    }
    EXPECT_TRUE(bot.done());
    EXPECT_EQ(bot.taps(), opening.taps);
  }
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
