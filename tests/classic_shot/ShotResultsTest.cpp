// The shot controller's decisions over whole levels played through touch: an immediate win at
// the stage points, the half-points win after the last arrow, the revive and the loss after it,
// the free-arrows button, wind, and the tutorial's threshold.
#include "tests/classic_shot/ClassicShotWorld.h"

#include "core/StringsScript.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "support/LogCapture.h"

namespace classic_shot {
namespace {

class ShotResultsTest : public ClassicShotWorld {
 protected:
  // A missing key reads as 0, so a test that expects 0 also passes when nothing was ever written.
  int Stored(std::string_view key) { return world().Get<platform::KeyValueStore>().GetInt(key, 0); }

  // The base class and its host are constructed before this member, so world() is already usable
  // here.
  testsupport::LogCapture log_{world()};
};

TEST_F(ShotResultsTest, HitReachingTheStagePointsWinsAtOnceAndAdvancesTheCurrentLevel) {
  // Worth exactly the fixture's default of 100 stage points, so a single hit reaches the goal.
  PlaceTarget(20, 100);
  PlaceWall(30);
  StartLevel();
  // Must follow StartLevel, which finds the handler and controller that this call and CountReports
  // use. Shoot in turn waits for the reports that CountReports subscribes to.
  ConnectScreens();
  CountReports();
  Shoot();
  EXPECT_EQ(StringsScript::classicModeState(), ClassicModeState::Won);
  EXPECT_TRUE(controller_->isGameOver);
  // The win is announced before the score of the hit that caused it.
  EXPECT_EQ(screens_->calls, (std::vector<std::string>{"Win", "Score 100"}));
  EXPECT_EQ(Stored(StringsScript::Level), 1);
  EXPECT_EQ(Stored(StringsScript::DummyLevel), 1);
  EXPECT_EQ(controller_->remainingArrowsCount, 9);
}

TEST_F(ShotResultsTest, NinetyOfAHundredWinsAfterTheLastArrowWithoutAdvancingAChosenLevel) {
  levels_->isCurrentLevel = false;
  Target& target = PlaceTarget(20, 30);
  PlaceWall(30);
  StartLevel();
  ConnectScreens();
  CountReports();
  // Three hits of 30 make 90, past half of the 100 stage points but short of the immediate win.
  for (int shot = 0; shot < 3; ++shot) Shoot();
  // The arrow's camera is put away by what it reached, so the target has to stay active until that
  // is done.
  WaitUntilReady();
  target.gameObject().SetActive(false);
  // With the target hidden these six shots reach the wall and score nothing, leaving one of the
  // ten arrows.
  for (int shot = 3; shot < 9; ++shot) Shoot();
  EXPECT_EQ(collected(), 90);
  EXPECT_TRUE(controller_->rewardButton->gameObject().activeSelf()) << "one arrow left";
  EXPECT_EQ(StringsScript::classicModeState(), ClassicModeState::Play);
  Shoot();
  EXPECT_TRUE(log_.Has("levelPassed"));
  EXPECT_EQ(StringsScript::classicModeState(), ClassicModeState::Won);
  EXPECT_TRUE(controller_->isGameOver);
  EXPECT_EQ(std::count(screens_->calls.begin(), screens_->calls.end(), "Win"), 1);
  // Six misses before the last arrow and the last arrow itself.
  EXPECT_EQ(std::count(screens_->calls.begin(), screens_->calls.end(), "Missed"), 7);
  EXPECT_EQ(Stored(StringsScript::Level), 0);
  EXPECT_EQ(Stored(StringsScript::DummyLevel), 0);
}

// The supply and the share that wins come from classic.json through the controller's builder:
// 90 of 100 would win at the shipped half, and does not at 95 %.
TEST_F(ShotResultsTest, TunedSupplyAndPassShareDecideTheLastArrow) {
  // Changed before StartLevel because the scene's builder reads the tuning; a later change would
  // come after the supply was made.
  ClassicTuning& tuning = world().Get<content::GameData>().classicTuning;
  tuning.supply.arrows = 3;
  tuning.rules.passShare = 0.95f;
  levels_->isCurrentLevel = false;
  PlaceTarget(20, 30);
  PlaceWall(30);
  StartLevel();
  ConnectScreens();
  CountReports();
  EXPECT_EQ(controller_->remainingArrowsCount, 3);
  for (int shot = 0; shot < 3; ++shot) Shoot();
  EXPECT_EQ(collected(), 90);
  EXPECT_NE(StringsScript::classicModeState(), ClassicModeState::Won);
  // 90 points fall short of the 95 now needed, so the last arrow leads to the revive offer instead
  // of a win.
  EXPECT_EQ(std::count(screens_->calls.begin(), screens_->calls.end(), "Revive"), 1);
}

TEST_F(ShotResultsTest, BelowHalfOffersOneReviveThenLosesAtTheRewardSupplysLastArrow) {
  Target& target = PlaceTarget(20, 20);
  PlaceWall(30);
  StartLevel();
  ConnectScreens();
  CountReports();
  // Two hits of 20 make 40, below the 50 that would pass; the eight shots after them miss and use
  // up the supply.
  for (int shot = 0; shot < 2; ++shot) Shoot();
  WaitUntilReady();
  target.gameObject().SetActive(false);
  for (int shot = 2; shot < 10; ++shot) Shoot();
  EXPECT_EQ(collected(), 40);
  // The last shot asks for the revive first and reports its miss afterwards.
  EXPECT_EQ(screens_->calls.back(), "Missed");
  EXPECT_EQ(std::count(screens_->calls.begin(), screens_->calls.end(), "Revive"), 1);
  EXPECT_FALSE(controller_->isGameOver);

  // Swaps in the second supply and starts again at its first arrow. CountReports subscribed to
  // both supplies beforehand, so Shoot still sees these arrows report.
  controller_->RewardArrows();  // the revive's reward
  EXPECT_EQ(controller_->availableArrows, controller_->arrowToBeRewarded);
  EXPECT_EQ(controller_->arrowIndex, 0);
  EXPECT_FALSE(controller_->rewardButton->gameObject().activeSelf());
  // The target is still hidden, so the total stays at 40 and the last reward arrow decides the
  // loss.
  for (int shot = 0; shot < world().Get<content::GameData>().classicTuning.supply.rewardArrows; ++shot) Shoot();
  EXPECT_TRUE(log_.Has("LevelFailed"));
  EXPECT_TRUE(controller_->isGameOver);
  EXPECT_EQ(std::count(screens_->calls.begin(), screens_->calls.end(), "Loose"), 1);
  EXPECT_EQ(std::count(screens_->calls.begin(), screens_->calls.end(), "Revive"), 1);
  EXPECT_FALSE(controller_->rewardButton->gameObject().activeSelf()) << "the reward is taken once";
}

TEST_F(ShotResultsTest, WindCarriesAShotAtACatcherOffItsPoint) {
  PlaceWall(30);
  StartLevel();
  CountReports();
  controller_->hasWindFactor = true;
  VadazizEvuvod::Arrow& arrow = *controller_->availableArrows[0];
  // One wind entry, which moves the end point by 2 in x and 1 in y and leaves the depth alone. The
  // wall is 30 units wide and high, so the shifted point still lies on it and the shot counts as a
  // miss.
  arrow.windFactor = {{2, 1}};
  int misses = 0;
  arrow.OnArrowMiss.Subscribe([&] { ++misses; });
  Shoot();
  const platform::Vec3 expected = handler_->target + platform::Vec3(2, 1, 0);
  EXPECT_EQ(arrow.adjustedTarget, expected);
  EXPECT_LT(glm::distance(arrow.transform().position(), expected), VadazizEvuvod::Arrow::kArrivalDistance);
  EXPECT_EQ(misses, 1);
}

TEST_F(ShotResultsTest, TutorialEndsOnlyAtAHitWorthThreeOrMore) {
  levels_->isTutorial = true;
  levels_->isCurrentLevel = false;
  Target& small = PlaceTarget(20, 2);
  PlaceWall(30);
  StartLevel();
  ConnectScreens();
  CountReports();
  // Called once the recorder is connected, so the tutorial's calls reach it and not the level's
  // own screens.
  handler_->StartTutorial();
  Shoot();
  EXPECT_FALSE(controller_->isGameOver);
  EXPECT_EQ(std::count(screens_->calls.begin(), screens_->calls.end(), "EndTutorial"), 0);
  EXPECT_EQ(controller_->remainingArrowsCount, 10) << "the tutorial does not count arrows down";
  // The same target is raised from 2 to 5, crossing the threshold of three between the two shots.
  small.value = 5;
  Shoot();
  EXPECT_EQ(std::count(screens_->calls.begin(), screens_->calls.end(), "EndTutorial"), 1);
  EXPECT_EQ(Stored(StringsScript::TutorialComplete), 1);
  // The index moves on with each tutorial shot, even though the first left the remaining count at
  // ten.
  EXPECT_EQ(controller_->arrowIndex, 2);
}

TEST_F(ShotResultsTest, ArrowSpeedComesFromTheDistanceWithinItsLimits) {
  StartLevel();
  VadazizEvuvod::Arrow& arrow = *controller_->availableArrows[0];
  arrow.minSpeed = 10;
  arrow.maxSpeed = 30;
  const platform::Vec3 from = arrow.transform().position();
  // Shoots the arrow directly, without touch or a ray walk, at a point 40 units from where it
  // rests, so the distance is exact.
  arrow.Shoot(from + platform::Vec3(0, 0, 40), {}, nullptr, false);
  // 20 lies strictly between the limits of 10 and 30, so neither limit decides the result.
  EXPECT_FLOAT_EQ(arrow.arrowSpeed, 20);
  EXPECT_FLOAT_EQ(arrow.endDistance, 40);
}

}  // namespace
}  // namespace classic_shot
