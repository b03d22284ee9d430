// The score and miss toasts and the tutorial's dialogues on the headless engine.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ScreensWorld.h"
#include "classic/ClassicModeUiHelper.h"
#include "platform/audio/AudioClip.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace screenstest {
namespace {

// An empty reference counts as inactive, so EXPECT_FALSE passes for an unset field as well as for
// a hidden object. Activity is read through the hierarchy, so a thing under a hidden parent is
// inactive too.
template <typename T>
bool Active(const platform::Ref<T>& thing) {
  // A GameObject is asked directly and a component through its owner; the branch not taken is
  // discarded at compile time, so neither type needs the other's members.
  if constexpr (std::is_same_v<T, platform::GameObject>) {
    return thing && thing->activeInHierarchy();
  } else {
    return thing && thing->gameObject().activeInHierarchy();
  }
}

// A second of silence: long enough that a voice still holds it when the test looks.
platform::AudioClipPtr Silence(int i) {
  return std::make_shared<platform::AudioClip>("count_" + std::to_string(i), 1, 8000, std::vector<float>(8000, 0.0f));
}

// The mixer holds a clip while one of its voices plays it.
bool Playing(const platform::AudioClipPtr& clip, long idleCount = 1) { return clip.use_count() > idleCount; }

TEST(ClassicToasts, AHitWorthNothingShowsTheMissInsteadOfAScore) {
  ScreensWorld s;
  // Taken before the toast, because the sound can have holders besides this field; only a count
  // above this one means that a voice plays it.
  const long idle = s.ui->missSound.use_count();
  s.ui->LevelScore(0);
  EXPECT_TRUE(Active(s.ui->ToastObject));
  EXPECT_TRUE(Active(s.ui->missedIcon));
  EXPECT_FALSE(Active(s.ui->ToastIcon));
  EXPECT_TRUE(Playing(s.ui->missSound, idle));
  EXPECT_EQ(s.ui->missedIcon->sprite(), s.data->toastScriptable.missedSprite);

  s.RunSeconds(2);
  Collect(s, 3);
  s.ui->LevelScore(3);
  EXPECT_FALSE(Active(s.ui->missedIcon));
  EXPECT_EQ(s.ui->levelScore->text(), "3");
  EXPECT_EQ(s.ui->ToastIcon->sprite().name, "toast_plus_3");
  s.RunSeconds(1.1f);
  EXPECT_TRUE(Active(s.ui->ToastIcon));
}

TEST(ClassicToasts, TheCountSoundOfAScoreIsCappedAtTheLastOne) {
  struct Case {
    int value, count, index;
  };
  // The index is the value less one, held to the last sound: 3 of 10 gives 2, 25 of 10 gives 9,
  // and 4 with a single sound gives 0.
  for (const Case& c : {Case{1, 10, 0}, Case{3, 10, 2}, Case{10, 10, 9}, Case{25, 10, 9}, Case{4, 1, 0}}) {
    EXPECT_EQ(GamePlayUI::ScoreCountSfxIndex(c.value, c.count), c.index) << c.value << " of " << c.count;
  }

  ScreensWorld s;
  // With fresh clips the list is the sole owner, so Playing can rely on its default idle count of
  // 1.
  s.ui->scoreCountSfx.clear();
  for (int i = 0; i < 10; ++i) s.ui->scoreCountSfx.push_back(Silence(i));
  Collect(s, 25);
  s.ui->LevelScore(25);
  // The two waits, 0.9 s and then 1.1 s in total, bracket the toast's one-second delay.
  s.RunSeconds(0.9f);
  EXPECT_FALSE(Playing(s.ui->scoreCountSfx[9])) << "the toast waits a second";
  s.RunSeconds(0.2f);
  EXPECT_TRUE(Playing(s.ui->scoreCountSfx[9]));
  for (int i = 0; i < 9; ++i) EXPECT_FALSE(Playing(s.ui->scoreCountSfx[static_cast<std::size_t>(i)])) << i;
}

TEST(ClassicToasts, ANewScoreRestartsTheToastSoTheBarMovesOnce) {
  ScreensWorld s;
  Collect(s, 30);
  s.ui->LevelScore(30);
  s.RunSeconds(0.6f);
  Collect(s, 10);
  s.ui->LevelScore(10);
  // Now 1.2 s after the first score and 0.6 s after the second: the first toast would have moved
  // the bar at 1.0 s, while the second is due at 1.6 s.
  s.RunSeconds(0.6f);
  EXPECT_EQ(s.ui->classicModeUiHelper->gamePlayData.fillImage->fillAmount(), 0) << "the first toast was replaced";
  s.RunSeconds(0.5f);
  EXPECT_GT(s.ui->classicModeUiHelper->gamePlayData.fillImage->fillAmount(), 0);
  s.RunSeconds(2);
  // Both scores, 30 and 10, are in the final fill, so replacing the first toast loses none of its
  // points.
  EXPECT_FLOAT_EQ(s.ui->classicModeUiHelper->gamePlayData.fillImage->fillAmount(), 0.4f);
}

TEST(ClassicTutorial, DialoguesFrameTheTutorialAndItsEndLeadsToTheMenu) {
  ScreensWorld s({.levelIndex = 0, .dummyLevel = 0, .isCurrent = false, .tutorial = true});
  int starts = 0;
  int ends = 0;
  s.ui->OnTutorialStart.Subscribe([&] { ++starts; });
  s.ui->OnTutorialEnd.Subscribe([&] { ++ends; });
  ASSERT_TRUE(Active(s.ui->tutorialDialogues[0]));
  EXPECT_FALSE(Active(s.ui->gameHudBar));
  EXPECT_FALSE(Active(s.ui->PauseButton));
  EXPECT_EQ(s.AnalyticsLines({"Level_0", "Start"}).size(), 1u);

  s.ui->SwitchTutorialDialogue(false);
  EXPECT_EQ(starts, 1);
  EXPECT_FALSE(Active(s.ui->tutorialDialogues[0]));
  s.ui->SwitchTutorial(true);
  s.ui->SwitchTutorialStep(1);
  EXPECT_TRUE(Active(s.ui->tutorialSteps[1]));
  EXPECT_FALSE(Active(s.ui->tutorialSteps[0]));

  s.ui->EndTutorial();
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(Active(s.ui->tutorialPanel));
  EXPECT_EQ(s.AnalyticsLines({"Level_0", "Complete"}).size(), 1u);
  // The checks at 2.4 s and 2.6 s after EndTutorial bracket the moment the closing dialogue
  // appears.
  s.RunSeconds(2.4f);
  EXPECT_FALSE(Active(s.ui->tutorialDialogues[1]));
  s.RunSeconds(0.2f);
  ASSERT_TRUE(Active(s.ui->tutorialDialogues[1]));
  EXPECT_EQ(ends, 2) << "showing the last dialogue ends the tutorial again";

  s.ui->SwitchToGameplay();
  s.Frame();
  EXPECT_TRUE(StringsScript::onButtonClickNext());
  EXPECT_TRUE(s.log.Has("scene loaded: MainMenu (1, single)"));
}

}  // namespace
}  // namespace screenstest
