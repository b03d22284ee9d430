/*
 * Turns a score into a bar fill, and the fill into stars and coins. FillOf gives the share of the
 * stage's points that StarsFor compares with the win screen's marks, and RewardForPoints prices
 * the stars. SettleWin has to run before SetWinResults and Set2xReward, because both show the
 * total it leaves behind. Routines move the bars one step a frame, and stars appear as the moving
 * fill reaches their marks.
 */
#include "classic/ClassicModeUiHelper.h"

#include <algorithm>
#include <string>

#include "core/LevelManager.h"
#include "core/LevelStarsDataScriptable.h"
#include "core/PlayerDataScriptable.h"
#include "core/ui/CurrencyAnimationManager.h"
#include "platform/runtime/World.h"

namespace {

constexpr int kStars = 3;
// The rewarded ad pays the level's coins once more.
constexpr int kDoubledReward = 2;

// Moves a bar's fill towards `target` by `speed` bar lengths per second, never beyond it.
void StepFill(platform::Image& fill, float target, float speed, float deltaTime) {
  // The min lands the last step on the target itself, which ends the routines' loops and lets a
  // mark equal to the target count as reached. At 0.5 lengths a second, a frame of 0.02 s adds
  // 0.01.
  fill.SetFillAmount(std::min(target, fill.fillAmount() + speed * deltaTime));
}

bool Reached(const platform::Ref<platform::Image>& fill, float mark) { return fill && fill->fillAmount() >= mark; }

bool BelowTarget(const platform::Ref<platform::Image>& fill, float target) {
  return fill && fill->fillAmount() < target;
}

void Show(const platform::Ref<platform::GameObject>& object) {
  if (object) object->SetActive(true);
}

float FillOf(int points, int stagePoints) {
  // A stage without points counts as full, which also avoids a division by zero.
  if (stagePoints <= 0) return 1;
  // Points above the stage's total are capped: 120 of 100 gives 1, 30 of 100 gives 0.3.
  return static_cast<float>(std::min(points, stagePoints)) / static_cast<float>(stagePoints);
}

}  // namespace

int ClassicModeUiHelper::RewardForStar(int star, int levelIndex) const {
  int tier = 1;
  // Each tier end the level lies beyond raises the factor by one, so the ends must ascend. With
  // ends 9, 19 and 29, level 12 passes only the 9 and gets tier 2, while level 30 gets tier 4.
  for (const int lastLevel : starRewards.tierLastLevels) {
    if (levelIndex <= lastLevel) break;
    ++tier;
  }
  // Stars count from 1 and the array from 0; the clamp keeps an out-of-range star inside the
  // array.
  return starRewards.coins[static_cast<std::size_t>(std::clamp(star, 1, kStars) - 1)] * tier;
}

int ClassicModeUiHelper::StarsFor(int points, int stagePoints) const {
  // The same fill the result screen's bar comes to rest at, so it shows exactly these stars.
  const float fill = FillOf(points, stagePoints);
  // With marks at 0.3, 0.6 and 0.9, 70 of 100 points reach two marks and give two stars.
  const float marks[] = {WinScreen.star1Value, WinScreen.star2Value, WinScreen.star3Value};
  return static_cast<int>(
      std::count_if(std::begin(marks), std::end(marks), [fill](float mark) { return fill >= mark; }));
}

int ClassicModeUiHelper::RewardForPoints(int points, int stagePoints) const {
  const int stars = StarsFor(points, stagePoints);
  const int level = LevelManager::instance() ? LevelManager::instance()->CurrLevel : 0;
  return stars > 0 ? RewardForStar(stars, level) : 0;
}

void ClassicModeUiHelper::SettleWin(int points, int stagePoints) {
  if (winSettled_) return;
  // Set before anything is stored or paid and not reset here, so this component adds the coins of
  // one win only.
  winSettled_ = true;
  StarCounted = StarsFor(points, stagePoints);
  totalRewardsEarned = RewardForPoints(points, stagePoints);
  // The stored stars are replaced, also by a lower count.
  if (levelStarsDataScriptable && LevelManager::instance()) {
    levelStarsDataScriptable->SetLevelStarsData(LevelManager::instance()->SelectedLevelIndex(), StarCounted);
  }
  if (playerDataScriptable) playerDataScriptable->AddCoins(totalRewardsEarned);
}

void ClassicModeUiHelper::SetLevelProgress(int points, int stagePoints) {
  // A target below the current fill leaves the bar where it is, since the routine only moves it
  // upwards.
  gamePlayData.fillValue = points < stagePoints ? FillOf(points, stagePoints) : 1.0f;
  // One bar, one mover: a second routine would double the speed.
  StopCoroutine(gameProgress_);
  gameProgress_ = StartCoroutine(FillGameProgress());
}

platform::Routine ClassicModeUiHelper::FillGameProgress() {
  while (BelowTarget(gamePlayData.fillImage, gamePlayData.fillValue)) {
    StepFill(*gamePlayData.fillImage, gamePlayData.fillValue, fillTimeGameProgress, world().time().deltaTime);
    OnGameProgressStep();
    co_await platform::NextFrame{};
  }
}

void ClassicModeUiHelper::OnGameProgressStep() {
  const float marks[] = {gamePlayData.star1Value, gamePlayData.star2Value, gamePlayData.star3Value};
  for (int i = 0; i < 3; ++i) {
    if (Reached(gamePlayData.fillImage, marks[i])) Show(gamePlayData.stars[static_cast<std::size_t>(i)]);
  }
}

void ClassicModeUiHelper::SetWinResults(int points, int stagePoints) {
  if (WinScreen.scoreText) WinScreen.scoreText->SetText(std::to_string(totalRewardsEarned));
  WinScreen.fillValue = FillOf(points, stagePoints);
  // Both result screens share this handle, so starting one bar stops the other.
  StopCoroutine(resultFill_);
  resultFill_ = StartCoroutine(FillWinScreen());
}

platform::Routine ClassicModeUiHelper::FillWinScreen() {
  while (BelowTarget(WinScreen.fillImage, WinScreen.fillValue)) {
    StepFill(*WinScreen.fillImage, WinScreen.fillValue, fillTimeWinLoseScreen, world().time().deltaTime);
    OnWinScreenStep();
    co_await platform::NextFrame{};
  }
}

void ClassicModeUiHelper::OnWinScreenStep() {
  const float marks[] = {WinScreen.star1Value, WinScreen.star2Value, WinScreen.star3Value};
  for (int i = 0; i < 3; ++i) {
    if (!Reached(WinScreen.fillImage, marks[i])) continue;
    Show(WinScreen.ProgressBarStars[static_cast<std::size_t>(i)]);
    Show(WinScreen.ScreenStars[static_cast<std::size_t>(i)]);
  }
}

void ClassicModeUiHelper::SetLoseResults(int points, int stagePoints) {
  // The reward the points reached, shown though a loss pays nothing.
  if (LoseScreen.scoreText) LoseScreen.scoreText->SetText(std::to_string(RewardForPoints(points, stagePoints)));
  LoseScreen.fillValue = FillOf(points, stagePoints);
  StopCoroutine(resultFill_);
  resultFill_ = StartCoroutine(FillLoseScreen());
}

platform::Routine ClassicModeUiHelper::FillLoseScreen() {
  while (BelowTarget(LoseScreen.fillImage, LoseScreen.fillValue)) {
    StepFill(*LoseScreen.fillImage, LoseScreen.fillValue, fillTimeWinLoseScreen, world().time().deltaTime);
    co_await platform::NextFrame{};
  }
}

void ClassicModeUiHelper::Set2xReward() {
  // Only the label doubles; totalRewardsEarned keeps the settled amount. With 50 settled, the
  // label reads 100 and the burst is given 50.
  if (WinScreen.scoreText) WinScreen.scoreText->SetText(std::to_string(kDoubledReward * totalRewardsEarned));
  if (CurrencyAnimationManager* effect = currAnimManager.get()) effect->ShowCoinBurstEffect(totalRewardsEarned);
  Show(rewardScreenBlocker);
}
