// The bars and stars of a classic level's screens: the in-level progress bar and the result
// screens' bars, which only show the stars. A win is settled once, at the win, from the points
// scored: the stars they reach are stored for the level and their reward is paid; the win screen
// and the doubled reward show that same reward. Also the doubled reward's display and coin burst.
#pragma once

#include "classic/ClassicTuning.h"
#include "classic/GamePlayData.h"
#include "classic/WinLoosePanelReferences.h"
#include "platform/core/Ref.h"
#include "platform/object/Component.h"
#include "platform/routine/Routine.h"

class CurrencyAnimationManager;
class LevelStarsDataScriptable;
class PlayerDataScriptable;

class ClassicModeUiHelper final : public platform::Component {
 public:
  GamePlayData gamePlayData;
  WinLoosePanelReferences WinScreen;
  WinLoosePanelReferences LoseScreen;
  float fillTimeGameProgress = 0.5f;   // bar lengths per second
  float fillTimeWinLoseScreen = 0.5f;  // bar lengths per second
  int totalRewardsEarned = 0;          // the settled reward of a won level
  int StarCounted = 0;                 // the settled stars of a won level
  ClassicTuning::StarRewards starRewards;
  LevelStarsDataScriptable* levelStarsDataScriptable = nullptr;
  PlayerDataScriptable* playerDataScriptable = nullptr;
  platform::Ref<CurrencyAnimationManager> currAnimManager;
  platform::Ref<platform::GameObject> rewardScreenBlocker;

  // The coins a star pays at a level's list index (stars 1 to 3): the star's coins times the
  // level's tier.
  int RewardForStar(int star, int levelIndex) const;
  // The stars (0 to 3) that `points` of `stagePoints` reach on the result screens' marks, and the
  // coins they pay on the level in play (none for no star).
  int StarsFor(int points, int stagePoints) const;
  int RewardForPoints(int points, int stagePoints) const;

  // Stores the stars and pays the reward of a won level; a second call changes nothing.
  void SettleWin(int points, int stagePoints);

  void SetLevelProgress(int points, int stagePoints);
  void SetWinResults(int points, int stagePoints);
  void SetLoseResults(int points, int stagePoints);
  void Set2xReward();

 private:
  platform::Routine FillGameProgress();
  platform::Routine FillWinScreen();
  platform::Routine FillLoseScreen();
  void OnGameProgressStep();
  void OnWinScreenStep();

  platform::RoutineHandle gameProgress_;
  platform::RoutineHandle resultFill_;
  bool winSettled_ = false;
};
