// The level manager's choice of the level to play, over level lists of several lengths.
#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "core/LevelDataScriptable.h"
#include "core/LevelManager.h"
#include "core/StoredNumbers.h"
#include "tests/core/StoreWorld.h"

namespace coretest {
namespace {

// Sets up a level manager over a list of chosen length and checks which index it picks for the
// counters in the store. Tests write "Level" and its companions before the first frame, where the
// manager reads its starting level, and may change them later to see them read again. The fixture
// owns the level list, and the manager only points to it. Cases that must set more fields before
// that first frame build their manager by hand instead of calling Manager.
class LevelChoice : public testing::Test {
 protected:
  LevelManager& Manager(int levelCount) {
    // The entries are left at their defaults, as only their number matters to the choice.
    levels.stageData.assign(static_cast<std::size_t>(levelCount), LevelDataInfoScriptable{});
    levels.tutorialLevel.scene = SceneNames::ClassicModeDockyard;
    LevelManager& manager = w.world.CreateGameObject("Levels").AddComponent<LevelManager>();
    // Must be set before the frame below, in which the manager starts and first needs the list.
    manager.levelDataScriptable = &levels;
    w.world.RunFrame(0.02f);
    return manager;
  }

  StoreWorld w;
  LevelDataScriptable levels;
};

TEST_F(LevelChoice, FrontierInsideTheListIsPlayedAndSelected) {
  w.store.SetInt("Level", 6);
  LevelManager& manager = Manager(30);
  EXPECT_EQ(manager.CurrLevel, 6) << "Init reads \"Level\" at start";
  // Changed after the start, so an answer of 9 shows that GetCurrLevel reads the store again and
  // does not return the 6 kept from Init.
  w.store.SetInt("Level", 9);
  manager.isCurrentLevel = true;
  EXPECT_EQ(manager.GetCurrLevel(), 9);
  EXPECT_EQ(manager.SelectedLevelIndex(), 9);
}

TEST_F(LevelChoice, AfterTheListIsWonLevelsComeAtRandomNeverTheFirstTwoNorTwiceRunning) {
  // The list has indices 0 to 29, so 30 is the first value past its end and switches to the random
  // choice.
  w.store.SetInt("Level", 30);
  w.store.SetInt("DummyLevel", 41);
  w.store.SetInt("RandomLevel", 7);
  LevelManager& manager = Manager(30);
  manager.isCurrentLevel = true;
  std::set<int> seen;
  // Matches the stored "RandomLevel", so the very first pick is already held to the rule against
  // repeats.
  int previous = 7;
  for (int i = 0; i < 200; ++i) {
    const int level = manager.GetCurrLevel();
    ASSERT_GE(level, 2);
    ASSERT_LT(level, 30);
    ASSERT_NE(level, previous);
    // Each pick is written back, which is how the next call knows what to avoid.
    ASSERT_EQ(w.store.GetInt("RandomLevel"), level);
    previous = level;
    seen.insert(level);
  }
  // Indices 2 to 29 make 28 different levels.
  EXPECT_EQ(seen.size(), 28u) << "every level from 2 on comes up";
  EXPECT_EQ(manager.SelectedLevelIndex(), 41) << "stars go under the displayed counter";
}

// Index 2 is the only one left once the first two are ruled out. The rule against repeats has to
// give way here, or no level could be chosen.
TEST_F(LevelChoice, WithThreeLevelsTheThirdRepeats) {
  w.store.SetInt("Level", 3);
  LevelManager& manager = Manager(3);
  manager.isCurrentLevel = true;
  EXPECT_EQ(manager.GetCurrLevel(), 2);
  EXPECT_EQ(manager.GetCurrLevel(), 2);
}

TEST_F(LevelChoice, StoredCountersAndTheirDefaults) {
  LevelManager& manager = Manager(5);
  EXPECT_EQ(manager.RandomLevelNo(), 1) << "\"RandomLevel\" reads 1 when absent";
  EXPECT_EQ(manager.DummyClassicLevelNo(), 0);
  EXPECT_EQ(manager.IsTutorialLevel(), 0);
  EXPECT_EQ(manager.GetTutorialScene(), SceneNames::ClassicModeDockyard);
  EXPECT_TRUE(manager.isTutorial);
  manager.IsTutorialCompleted();
  EXPECT_FALSE(manager.isTutorial);
  EXPECT_EQ(w.store.GetInt("TutorialComplete"), 1);
  // With five levels, 8 is past the end and the answer falls back to index 0.
  w.store.SetInt("Level", 8);
  EXPECT_EQ(manager.GetCurrentUnlockedLevel(), 0) << "past the list: back to the first level";
}

TEST_F(LevelChoice, TestingModePlaysTheTestLevel) {
  w.store.SetInt("Level", 4);
  levels.stageData.resize(10);
  // Built by hand because IsTesting and TestLevel have to be set before the first frame. Manager
  // would run that frame too early.
  LevelManager& manager = w.world.CreateGameObject("Levels").AddComponent<LevelManager>();
  manager.levelDataScriptable = &levels;
  manager.IsTesting = true;
  manager.TestLevel = 8;
  w.world.RunFrame(0.02f);
  // The test level wins over the stored 4.
  EXPECT_EQ(manager.CurrLevel, 8);
  EXPECT_TRUE(manager.ISGameINTestingMode());
}

TEST_F(LevelChoice, TheFirstManagerStaysTheInstance) {
  LevelManager& first = Manager(5);
  // The later manager must not take over the instance from the one already registered.
  w.world.CreateGameObject("Later").AddComponent<LevelManager>();
  EXPECT_EQ(LevelManager::instance(), &first);
  w.world.Destroy(first.gameObject());
  w.world.RunFrame(0.02f);
  EXPECT_EQ(LevelManager::instance(), nullptr);
}

struct StoredLevels {
  const char* name;
  int level;       // "Level" as found in the store
  int dummyLevel;  // "DummyLevel"
};

// Makes GoogleTest print the case's name when a row fails, rather than its raw bytes.
void PrintTo(const StoredLevels& stored, std::ostream* out) { *out << stored.name; }

class OutOfRangeStoredLevels : public testing::TestWithParam<StoredLevels> {
 protected:
  StoreWorld w;
  LevelDataScriptable levels;
};

// A save edited or damaged outside the game still plays a level of the list, and the number shown
// (and advanced on a win) stays far from overflowing.
TEST_P(OutOfRangeStoredLevels, StillPickALevelOfTheListAndShowAFiniteNumber) {
  const StoredLevels& stored = GetParam();
  w.store.SetInt("Level", stored.level);
  w.store.SetInt("DummyLevel", stored.dummyLevel);
  LevelDataInfoScriptable entry;
  // All entries get the same scene, so the scene lookup below has one right answer whichever index
  // is picked.
  entry.scene = SceneNames::ClassicModeDesert;
  levels.stageData.assign(30, entry);
  LevelManager& manager = w.world.CreateGameObject("Levels").AddComponent<LevelManager>();
  manager.levelDataScriptable = &levels;
  w.world.RunFrame(0.02f);
  EXPECT_GE(manager.CurrLevel, 0);
  manager.isCurrentLevel = true;
  const int level = manager.GetCurrLevel();
  ASSERT_GE(level, 0);
  ASSERT_LT(level, 30);
  EXPECT_EQ(manager.GetSceneByLevelIndex(level), SceneNames::ClassicModeDesert);
  EXPECT_GE(manager.DummyClassicLevelNo(), 0);
  EXPECT_LE(manager.DummyClassicLevelNo(), kStoredLevelRange.maximum);
  EXPECT_GE(manager.SelectedLevelIndex(), 0);
  // Holds for both directions: a negative counter and one past the list each lead back to the
  // first level.
  EXPECT_EQ(manager.GetCurrentUnlockedLevel(), 0);
}

// The lambda turns the row's name into the test's name. GoogleTest requires such names to be
// unique and without spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Store, OutOfRangeStoredLevels,
                         testing::Values(StoredLevels{"Negative", -5, -5}, StoredLevels{"Lowest", INT_MIN, INT_MIN},
                                         StoredLevels{"Highest", INT_MAX, INT_MAX},
                                         StoredLevels{"NegativeLevelHighCounter", -1, INT_MAX}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace coretest
