// The game launched as a returning player whose tutorial is done and whose frontier is level n:
// from the menu the frontier level loads in its environment, the classic bot plays it through
// the real touch path, its arrows stick in scored targets, and the win advances the stored
// progress.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "classic/Arrow.h"
#include "classic/Target.h"
#include "core/GameplayManager.h"
#include "core/LevelDataScriptable.h"
#include "core/LevelManager.h"
#include "tests/classic_e2e/GameLaunch.h"

namespace classic_e2e {
namespace {

struct FrontierLevel {
  int level;
  SceneNames environment;
};

void PrintTo(const FrontierLevel& frontier, std::ostream* out) {
  *out << "level index " << frontier.level << " in " << NameOf(frontier.environment);
}

class BotWinsLevel : public ::testing::TestWithParam<FrontierLevel> {};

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

TEST_P(BotWinsLevel, FromTheMenuThroughTouchToTheStoredWin) {
  const FrontierLevel frontier = GetParam();
  GameLaunch game({.storedInts = {{std::string(StringsScript::TutorialComplete), 1},
                                  {std::string(StringsScript::Level), frontier.level},
                                  {std::string(StringsScript::DummyLevel), frontier.level}}});
  ASSERT_TRUE(game.RunUntil([&] { return game.InScene(SceneNames::MainMenu); }, 30));

  GameplayManager::LoadGamePlayCurrent();
  ASSERT_TRUE(game.RunUntil([&] { return game.InClassicLevel(); }, 5));
  EXPECT_TRUE(game.InScene(frontier.environment));
  ASSERT_NE(LevelManager::instance, nullptr);
  EXPECT_EQ(LevelManager::instance->CurrLevel, frontier.level);
  EXPECT_TRUE(LevelManager::instance->isCurrentLevel);

  ASSERT_TRUE(game.RunUntil([] { return StringsScript::classicModeState == ClassicModeState::Won; }, 90))
      << "shots fired: " << game.bot().shotsFired();
  const int stagePoints = LevelManager::instance->GetLevelTotalPoints();
  EXPECT_GE(LevelManager::instance->GetCurrLevelScore(), stagePoints);
  EXPECT_EQ(game.Stored(StringsScript::Level), frontier.level + 1);
  EXPECT_EQ(game.Stored(StringsScript::DummyLevel), frontier.level + 1);

  const StuckArrows stuck = ArrowsInTargets(game.world);
  EXPECT_GE(stuck.count, 1);
  EXPECT_GE(stuck.count, game.bot().shotsFired() - 1) << "the bot missed more than one shot";
  EXPECT_GT(stuck.points, 0);
}

std::string LevelName(const ::testing::TestParamInfo<FrontierLevel>& info) {
  return "Level" + std::to_string(info.param.level + 1);
}

INSTANTIATE_TEST_SUITE_P(FirstThree, BotWinsLevel,
                         ::testing::Values(FrontierLevel{0, SceneNames::ClassicModeDesert},
                                           FrontierLevel{1, SceneNames::ClassicModeDesert},
                                           FrontierLevel{2, SceneNames::ClassicModeInterior}),
                         LevelName);

// Sliding and bobbing targets and pop-up waves: the bot follows a moving pick and lets go when
// its line of sight crosses it.
INSTANTIATE_TEST_SUITE_P(MovingTargets, BotWinsLevel,
                         ::testing::Values(FrontierLevel{9, SceneNames::ClassicModeDockyard},
                                           FrontierLevel{29, SceneNames::ClassicModeInterior}),
                         LevelName);

}  // namespace
}  // namespace classic_e2e
