// The classic result screens on the headless engine: the reward the progress bar's stars set,
// the win screen's coins and stored stars, the doubled reward, the revive countdown on real time
// and the restart after a loss; with the analytics lines the stand-ins write.
#include <gtest/gtest.h>

#include <algorithm>

#include "ScreensWorld.h"
#include "classic/ClassicModeUiHelper.h"
#include "classic/RevivePanel.h"
#include "core/ui/CurrencyAnimationManager.h"
#include "core/ui/CurrencyIconBurst.h"
#include "core/ui/CurrencyIconBurstHandler.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace screenstest {
namespace {

ClassicModeUiHelper& Helper(ScreensWorld& s) { return *s.ui->classicModeUiHelper; }

bool Active(const platform::Ref<platform::GameObject>& object) { return object && object->activeInHierarchy(); }

bool Felt(ScreensWorld& s, platform::HapticPreset preset) {
  const auto& felt = s.haptics->presets();
  return std::find(felt.begin(), felt.end(), preset) != felt.end();
}

// Level 12 (list index 12) scored to 80 of 100 points: the bar passes the first two star marks.
void ScoreEightyAndWin(ScreensWorld& s) {
  Collect(s, 80);
  s.ui->LevelScore(80);
  s.RunSeconds(3);
  Win(s);
  s.RunSeconds(2 + 0.5f + 2);
}

TEST(ClassicResultScreens, TwoStarsAtLevelTwelvePayTheirRewardAndReplaceTheStoredStars) {
  ScreensWorld s;
  s.data->levelStarsDataScriptable.SetLevelStarsData(12, 3);
  const int coinsBefore = s.data->playerDataScriptable.GetCoins();

  Collect(s, 80);
  s.ui->LevelScore(80);
  s.RunSeconds(3);
  EXPECT_TRUE(Active(Helper(s).gamePlayData.stars[0]));
  EXPECT_TRUE(Active(Helper(s).gamePlayData.stars[1]));
  EXPECT_FALSE(Active(Helper(s).gamePlayData.stars[2]));

  Win(s);
  EXPECT_EQ(Helper(s).totalRewardsEarned, 180);
  s.RunSeconds(1.9f);
  EXPECT_FALSE(Active(s.ui->winPanel)) << "the win screen waits `delay` seconds";
  s.RunSeconds(0.2f + 0.5f + 2);
  ASSERT_TRUE(Active(s.ui->winPanel));
  EXPECT_EQ(Helper(s).WinScreen.scoreText->text(), "180");
  EXPECT_EQ(s.data->playerDataScriptable.GetCoins(), coinsBefore + 180);
  EXPECT_EQ(Helper(s).StarCounted, 2);
  EXPECT_EQ(s.data->levelStarsDataScriptable.GetLevelStarDataByIndex(12), 2);
  EXPECT_TRUE(Active(Helper(s).WinScreen.ScreenStars[1]));
  EXPECT_FALSE(Active(Helper(s).WinScreen.ScreenStars[2]));
  EXPECT_TRUE(Felt(s, platform::HapticPreset::Success));

  EXPECT_EQ(s.AnalyticsLines({"Level_13", "Start"}).size(), 1u);
  EXPECT_EQ(s.AnalyticsLines({"Level_13", "Complete"}).size(), 1u);

  s.Click(s.ui->NextButton);
  EXPECT_EQ(s.AnalyticsLines({"WinScreen", "ClickedContinueBtn", "Level_13"}).size(), 1u);
  s.Frame();
  EXPECT_TRUE(s.log.Has("scene loaded: MainMenu (1, single)"));
  EXPECT_TRUE(StringsScript::onButtonClickNext());
}

// Stars and coins belong to the player from the moment of the win: leaving the win screen before
// its fill has arrived (or before it is even shown) keeps them.
TEST(ClassicResultScreens, LeavingTheWinScreenEarlyKeepsTheStarsAndTheCoins) {
  for (const float leaveAfter : {0.0f, 2.1f, 2.6f}) {
    SCOPED_TRACE(testing::Message() << "Next after " << leaveAfter << " s");
    ScreensWorld s;
    const int coinsBefore = s.data->playerDataScriptable.GetCoins();
    Collect(s, 80);
    s.ui->LevelScore(80);
    s.RunSeconds(3);
    Win(s);
    s.RunSeconds(leaveAfter);
    s.ui->OnClickNext();
    EXPECT_EQ(s.store->GetInt("LevelStars_12", -1), 2);
    EXPECT_EQ(s.data->playerDataScriptable.GetCoins(), coinsBefore + 180);
  }
}

// A one-shot three-star win: the hit decides the win at once while the bar has yet to start
// filling (it reaches its third mark about 3 s later). The reward is the three-star one on the
// screen, in the purse and when doubled.
TEST(ClassicResultScreens, OneShotWinPaysShowsAndDoublesTheRewardOfTheStarsScored) {
  ScreensWorld s;
  const int coinsBefore = s.data->playerDataScriptable.GetCoins();
  Collect(s, 100);
  s.ui->LevelScore(100);
  Win(s);
  s.RunSeconds(2 + 0.5f + 0.1f);
  ASSERT_TRUE(Active(s.ui->winPanel));
  EXPECT_EQ(Helper(s).WinScreen.scoreText->text(), "300");
  EXPECT_EQ(s.data->playerDataScriptable.GetCoins(), coinsBefore + 300);
  s.RunSeconds(2.5f);
  EXPECT_EQ(Helper(s).StarCounted, 3);
  EXPECT_TRUE(Active(Helper(s).WinScreen.ScreenStars[2]));
  EXPECT_TRUE(Active(Helper(s).gamePlayData.stars[2]));
  EXPECT_EQ(Helper(s).WinScreen.scoreText->text(), "300") << "the bar's late stars change nothing";

  s.ui->Reward2XCoins();
  EXPECT_EQ(Helper(s).WinScreen.scoreText->text(), "600");
  EXPECT_EQ(s.data->playerDataScriptable.GetCoins(), coinsBefore + 600);
}

// The win screen holds its results from its first frame on view, so neither the player nor the
// interstitial requested half a second later covers a screen of "0" coins and an idle bar.
TEST(ClassicResultScreens, WinScreenShowsItsResultsFromItsFirstFrame) {
  ScreensWorld s;
  Collect(s, 80);
  s.ui->LevelScore(80);
  s.RunSeconds(3);
  Win(s);
  int framesOnView = 0;
  for (int frame = 0; frame < static_cast<int>(3 / ScreensWorld::kFrame); ++frame) {
    s.Frame();
    if (!Active(s.ui->winPanel)) continue;
    ++framesOnView;
    EXPECT_EQ(Helper(s).WinScreen.scoreText->text(), "180") << "frame " << frame;
    EXPECT_GT(Helper(s).WinScreen.fillValue, 0) << "frame " << frame;
  }
  EXPECT_GT(framesOnView, 0);
}

TEST(ClassicResultScreens, WinScreenCoinIconsExistBeforeTheWinPanelFirstShows) {
  ScreensWorld s;
  ASSERT_FALSE(Active(s.ui->winPanel));
  const CurrencyIconBurstHandler& handler = *Helper(s).currAnimManager->currencyIconBurstHandler;
  ASSERT_EQ(static_cast<int>(handler.CurrencyIconBursts.size()), handler.MaxIconToLoadUp);
  for (const auto& icon : handler.CurrencyIconBursts) {
    EXPECT_FALSE(icon->IsInUse);
    EXPECT_FALSE(icon->IconImage->enabled());
  }
  ScoreEightyAndWin(s);
  EXPECT_EQ(static_cast<int>(handler.CurrencyIconBursts.size()), handler.MaxIconToLoadUp);
}

// The shipped star rewards, as the screens' builder hands them over.
TEST(ClassicResultScreens, StarRewardsFollowTheLevelIndex) {
  ScreensWorld s;
  struct Case {
    int level;
    int rewards[3];
  };
  for (const Case& c : {Case{0, {60, 90, 150}}, Case{10, {60, 90, 150}}, Case{11, {120, 180, 300}},
                        Case{20, {120, 180, 300}}, Case{30, {180, 270, 450}}, Case{31, {240, 360, 600}}}) {
    for (int star = 1; star <= 3; ++star) {
      EXPECT_EQ(Helper(s).RewardForStar(star, c.level), c.rewards[star - 1]) << "level " << c.level << " star " << star;
    }
  }
}

TEST(ClassicResultScreens, DoubledRewardPaysAgainFliesCoinsAndLeavesForTheLevelScreen) {
  ScreensWorld s;
  const int coinsBefore = s.data->playerDataScriptable.GetCoins();
  ScoreEightyAndWin(s);
  ASSERT_EQ(s.data->playerDataScriptable.GetCoins(), coinsBefore + 180);

  s.ui->Reward2XCoins();
  EXPECT_EQ(Helper(s).WinScreen.scoreText->text(), "360");
  EXPECT_EQ(s.data->playerDataScriptable.GetCoins(), coinsBefore + 360);
  EXPECT_TRUE(Active(Helper(s).rewardScreenBlocker));
  const auto& pool = Helper(s).currAnimManager->currencyIconBurstHandler->CurrencyIconBursts;
  const auto flying = std::count_if(pool.begin(), pool.end(), [](const auto& icon) { return icon->IsInUse; });
  EXPECT_EQ(flying, content::kClassicCoinIconsPerBurst);
  EXPECT_EQ(s.AnalyticsLines({"WinScreen", "ClaimedMultipliedReward", "Level_13"}).size(), 1u);

  s.RunSeconds(2.9f);
  EXPECT_FALSE(s.log.Has("scene loaded: MainMenu (1, single)"));
  s.RunSeconds(0.2f);
  EXPECT_TRUE(s.log.Has("scene loaded: MainMenu (1, single)"));
}

TEST(ClassicResultScreens, DoubleRewardWithoutAnAdHidesTheButtonAndKeepsTheSingleReward) {
  ScreensWorld s;
  const int coinsBefore = s.data->playerDataScriptable.GetCoins();
  ScoreEightyAndWin(s);
  s.Click(s.ui->get2XMoney);
  EXPECT_FALSE(s.ui->get2XMoney->gameObject().activeSelf());
  s.RunSeconds(4);
  EXPECT_EQ(s.data->playerDataScriptable.GetCoins(), coinsBefore + 180);
  EXPECT_EQ(Helper(s).WinScreen.scoreText->text(), "180");
}

TEST(ClassicResultScreens, ReviveCountdownRunsOnRealTimeAndSkipsToTheLossScreen) {
  ScreensWorld s;
  s.world.time().timeScale = 0;
  s.ui->CallRevivePanel();
  RevivePanel& revive = *s.ui->revivePanel;
  s.Frame();
  ASSERT_TRUE(Active(revive.panel));
  s.RunSeconds(4.8f);
  EXPECT_TRUE(Active(revive.panel));
  EXPECT_GT(revive.reviveFiller->fillAmount(), 0);
  s.RunSeconds(0.3f);
  EXPECT_FALSE(Active(revive.panel));
  EXPECT_TRUE(Active(s.ui->failPanel)) << "a skipped revive shows the loss screen without waiting";
  EXPECT_TRUE(Felt(s, platform::HapticPreset::Failure));
  EXPECT_EQ(s.AnalyticsLines({"ReviveScreen", "SkippedRevive", "Level_13"}).size(), 1u);
  EXPECT_EQ(s.AnalyticsLines({"Level_13", "Fail"}).size(), 1u) << "a skipped revive ends the level as lost";

  // The level's next start is recorded: its end closed it.
  s.world.LoadScene(static_cast<int>(SceneNames::ClassicModeController));
  s.world.FlushSceneLoads();
  s.Frame();
  EXPECT_EQ(s.AnalyticsLines({"Level_13", "Start"}).size(), 2u);
}

TEST(ClassicResultScreens, RestartAfterALossReplaysTheRandomLevelAsNonCurrent) {
  ScreensWorld s({.levelIndex = 7, .dummyLevel = 40, .isCurrent = false});
  EXPECT_EQ(s.ui->targetScore->text(), "STAGE: 8");
  EXPECT_EQ(s.AnalyticsLines({"Level_41", "Start"}).size(), 1u);
  Collect(s, 20);
  s.ui->CallLoosePanel();
  s.RunSeconds(2.6f);
  ASSERT_TRUE(Active(s.ui->failPanel));
  EXPECT_EQ(Helper(s).LoseScreen.fillValue, 0.2f);
  EXPECT_EQ(s.AnalyticsLines({"Level_41", "Fail"}).size(), 1u);

  s.Click(s.ui->RestartButton);
  EXPECT_TRUE(s.log.Has("Level no: 7"));
  EXPECT_EQ(s.levels().CurrLevel, 7);
  EXPECT_FALSE(s.levels().isCurrentLevel);
  EXPECT_EQ(s.AnalyticsLines({"FailScreen", "ClickedRestartBtn", "Level_41"}).size(), 1u);
  s.Frame();
  EXPECT_TRUE(s.log.Has("scene loaded: ClassicModeInterior (5, single)"));
}

TEST(ClassicResultScreens, PauseCoversTheGameAndResumeReportsTheLevelBeingPlayed) {
  ScreensWorld s;
  s.Click(s.ui->PauseButton);
  ASSERT_TRUE(Active(s.ui->PauseScreen));
  s.Click(s.ui->ResumeButton);
  EXPECT_FALSE(Active(s.ui->PauseScreen));
  EXPECT_EQ(s.AnalyticsLines({"PauseScreen", "ClickedResumeBtn", "Level_13"}).size(), 1u);
}

}  // namespace
}  // namespace screenstest
