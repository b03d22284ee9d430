// The bars and stars of a classic level's screens: the in-level progress bar, whose stars set the
// coin reward, and the result screens' bars, whose stars are counted, stored for the level and
// paid for. Also the doubled reward's display and coin burst.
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
  int totalRewardsEarned = 0;
  int StarCounted = 0;
  ClassicTuning::StarRewards starRewards;
  LevelStarsDataScriptable* levelStarsDataScriptable = nullptr;
  PlayerDataScriptable* playerDataScriptable = nullptr;
  platform::Ref<CurrencyAnimationManager> currAnimManager;
  platform::Ref<platform::GameObject> rewardScreenBlocker;

  // The coins a star pays at a level's list index (stars 1 to 3): the star's coins times the
  // level's tier.
  int RewardForStar(int star, int levelIndex) const;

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
};
