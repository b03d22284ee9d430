// The game launched as a returning player whose tutorial is done and whose frontier is level n:
// from the menu the frontier level loads in its environment, the classic bot plays it through
// the real touch path (following moving targets), its arrows stick in scored targets, and the
// win advances the stored progress. Every shipped level is played.
#include <gtest/gtest.h>

#include <string>

#include "classic/Arrow.h"
#include "classic/Target.h"
#include "core/GameplayManager.h"
#include "core/LevelDataScriptable.h"
#include "core/LevelManager.h"
#include "core/StringsScript.h"
#include "tests/classic_e2e/GameLaunch.h"

namespace classic_e2e {
namespace {

constexpr int kShippedLevels = 30;

class BotWinsLevel : public ::testing::TestWithParam<int> {};

// Arrows whose visual has been taken in by a target, with the points of those targets.
struct StuckArrows {
  int count = 0;
  int points = 0;
};

StuckArrows ArrowsInTargets(platform::World& world) {
  StuckArrows stuck;
  for (Target* target : world.FindObjectsOfType<Target>()) {
    const platform::GameObject* parent = target->arrowParent.get();
    if (!parent) continue;
    for (int i = 0; i < parent->transform().childCount(); ++i) {
      if (parent->transform().GetChild(i).gameObject().name() != "Visual") continue;
      ++stuck.count;
      stuck.points += target->value;
    }
  }
  return stuck;
}

LaunchOptions AtTheFrontier(int level) {
  return {.storedInts = {{std::string(StringsScript::TutorialComplete), 1},
                         {std::string(StringsScript::Level), level},
                         {std::string(StringsScript::DummyLevel), level}}};
}

// From the menu into the frontier level and on until the bot has won it.
void PlayToTheWin(GameLaunch& game, int level) {
  ASSERT_TRUE(game.RunUntil([&] { return game.InScene(SceneNames::MainMenu); }, 30));

  GameplayManager::LoadGamePlayCurrent();
  ASSERT_TRUE(game.RunUntil([&] { return game.InClassicLevel(); }, 5));
  ASSERT_NE(LevelManager::instance(), nullptr);
  EXPECT_TRUE(game.InScene(LevelManager::instance()->levelDataScriptable->GetLevelScene(level)));
  EXPECT_EQ(LevelManager::instance()->CurrLevel, level);
  EXPECT_TRUE(LevelManager::instance()->isCurrentLevel);

  ASSERT_TRUE(game.RunUntil([] { return StringsScript::classicModeState() == ClassicModeState::Won; }, 90))
      << "shots fired: " << game.bot().shotsFired();
  EXPECT_GE(LevelManager::instance()->GetCurrLevelScore(), LevelManager::instance()->GetLevelTotalPoints());
  EXPECT_EQ(game.Stored(StringsScript::Level), level + 1);
  EXPECT_EQ(game.Stored(StringsScript::DummyLevel), level + 1);
}

std::string LevelName(const ::testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param + 1); }

TEST_P(BotWinsLevel, FromTheMenuThroughTouchToTheStoredWin) {
  GameLaunch game(AtTheFrontier(GetParam()));
  PlayToTheWin(game, GetParam());
}

// Every shipped level, still, moving, pop-up and windy: its stage points can be collected with
// the arrows it gives, from what the bow can see.
INSTANTIATE_TEST_SUITE_P(Shipped, BotWinsLevel, ::testing::Range(0, kShippedLevels), LevelName);

// On the first levels, all ring targets, the won points are arrows that stuck in them.
class BotLandsArrows : public ::testing::TestWithParam<int> {};

TEST_P(BotLandsArrows, InTheScoredTargets) {
  GameLaunch game(AtTheFrontier(GetParam()));
  PlayToTheWin(game, GetParam());
  if (HasFatalFailure()) return;
  const StuckArrows stuck = ArrowsInTargets(game.world);
  EXPECT_GE(stuck.count, 1);
  EXPECT_GE(stuck.count, game.bot().shotsFired() - 1) << "the bot missed more than one shot";
  EXPECT_GT(stuck.points, 0);
}

INSTANTIATE_TEST_SUITE_P(FirstThree, BotLandsArrows, ::testing::Range(0, 3), LevelName);

}  // namespace
}  // namespace classic_e2e
