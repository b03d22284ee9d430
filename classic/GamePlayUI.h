// The screens of a classic level: the head-up display (stage caption, points, progress bar with
// its star marks), the score and miss toasts, the pause screen, the tutorial dialogues and
// steps, and the win, revive and loss screens with their banners, interstitials and analytics.
// The shot and aiming controllers reach it through ClassicScreens; the scene wires its buttons.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "classic/ClassicScreens.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/object/Component.h"
#include "platform/routine/Routine.h"

namespace platform {
class AudioSource;
class Button;
class Image;
class Text;
}  // namespace platform

class ClassicModeUiHelper;
class RevivePanel;
class ToastScriptable;

class GamePlayUI final : public platform::Component, public ClassicScreens {
 public:
  static constexpr std::string_view kLevelType = "Classic";
  static constexpr float kInterstitialDelay = 0.5f;
  static constexpr float kScoreToastDelay = 1;
  static constexpr float kDoubledRewardLeaveDelay = 3;

  // --- buttons -----------------------------------------------------------------------------
  platform::Ref<platform::Button> PauseButton;
  platform::Ref<platform::Button> NextButton;
  platform::Ref<platform::Button> ResumeButton;
  platform::Ref<platform::Button> RestartButton;
  platform::Ref<platform::Button> HomeButtonWinScreen;
  platform::Ref<platform::Button> HomeButtonLossScreen;
  platform::Ref<platform::Button> HomeButtonSettingsScreen;  // home on the pause screen
  platform::Ref<platform::Button> get2XMoney;
  platform::Ref<platform::Button> CloseAimButton;
  std::vector<platform::Ref<platform::Button>> clickButtonSounds;

  // --- screens -----------------------------------------------------------------------------
  platform::Ref<platform::GameObject> PauseScreen;
  platform::Ref<platform::GameObject> winPanel;
  platform::Ref<platform::GameObject> failPanel;
  platform::Ref<RevivePanel> revivePanel;
  platform::Ref<platform::GameObject> readyPanel;
  platform::Ref<platform::GameObject> gameHudBar;
  platform::Ref<platform::GameObject> arrowAdsButton;
  platform::Ref<platform::GameObject> windEffectButton;
  platform::Ref<platform::GameObject> onFreeRetryIcon;

  // --- texts -------------------------------------------------------------------------------
  platform::Ref<platform::Text> levelScore;
  platform::Ref<platform::Text> levelTotalPoints;
  platform::Ref<platform::Text> animTotalPoints;
  platform::Ref<platform::Text> targetScore;
  std::vector<platform::Ref<platform::Text>> levelPointsCheck1;
  std::vector<platform::Ref<platform::Text>> levelPointsCheck2;
  std::vector<platform::Ref<platform::Text>> levelPointsCheck3;
  float LevelPointsCheck1Value = 0;
  float LevelPointsCheck2Value = 0;
  float LevelPointsCheck3Value = 0;

  // --- toast -------------------------------------------------------------------------------
  platform::Ref<platform::GameObject> ToastObject;
  platform::Ref<platform::Image> ToastIcon;
  platform::Ref<platform::Image> missedIcon;
  ToastScriptable* toastScriptable = nullptr;
  platform::RoutineHandle toastRoutine;

  // --- tutorial ----------------------------------------------------------------------------
  std::vector<platform::Ref<platform::GameObject>> tutorialDialogues;
  std::vector<platform::Ref<platform::GameObject>> tutorialSteps;
  platform::Ref<platform::GameObject> tutorialPanel;
  int tutorialDialogueIndex = 0;
  int tutorialStepIndex = 0;
  platform::Event<> OnTutorialStart;
  platform::Event<> OnTutorialEnd;
  float tutorialEndDelay = 2.5f;

  // --- sound -------------------------------------------------------------------------------
  platform::Ref<platform::AudioSource> audioSource;
  platform::AudioClipPtr soundWin;
  platform::AudioClipPtr soundLost;
  platform::AudioClipPtr soundPopUp;
  platform::AudioClipPtr clickSound;
  platform::AudioClipPtr missSound;
  std::vector<platform::AudioClipPtr> scoreCountSfx;  // by score

  float delay = 2;  // before a result screen
  platform::Ref<ClassicModeUiHelper> classicModeUiHelper;

  // --- called by the shot and aiming controllers ----------------------------------------------
  void CallWinPanel() override;
  void CallLoosePanel() override;
  void CallRevivePanel() override;
  void EndTutorial() override;
  void LevelScore(int value) override;
  void Missed() override;
  void SwitchTutorial(bool show) override;
  void SwitchTutorialStep(int step) override;
  void GameProgress();
  // The loss screen after a skipped revive: no wait; the level is reported lost.
  void StartSkippedReviveLoss();

  // --- bound to controls ---------------------------------------------------------------------
  void SwitchTutorialDialogue(bool show);
  void SwitchToGameplay();
  void OnclickNextWinScreen();
  void PauseGame();
  void ResumeGame();
  void RestartGame();
  void Home(bool fromPauseScreen);
  void OnclickHomeLossScreen();
  void OnClickNext();
  void Get2XMoney();
  void Reward2XCoins();

  // --- analytics ------------------------------------------------------------------------------
  // The level as the win screen names it ("DummyLevel", already advanced by the win) and as the
  // other screens do (the level being played, "DummyLevel" + 1).
  static int LevelJustWon();
  static int LevelBeingPlayed();
  // One level action, sent only while the services facade exists.
  static void SendLevelAction(std::string_view screen, std::string_view action, int level);
  // The count sound of a score among `count` sounds (the last one for every larger score).
  static int ScoreCountSfxIndex(int value, int count);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void SetUpTutorial();
  void SetUpLevel();
  void WireButtons();
  void Wire(const platform::Ref<platform::Button>& button, std::function<void()> action);
  void Wire(const platform::Ref<platform::Button>& button, void (GamePlayUI::*action)());
  void ShowPointMarks(const std::vector<platform::Ref<platform::Text>>& texts, float fraction, int stagePoints) const;
  platform::Routine ScoreToast(int value);
  platform::Routine WinSequence();
  platform::Routine LoseSequence();
  platform::Routine SkippedReviveLoseSequence();
  platform::Routine ShowEndDialogue();
  platform::Routine LeaveAfterDoubledReward();
  platform::Routine ShowFailPanel();
  void PlaySound(const platform::AudioClipPtr& clip) const;
  void ShowResultBanner() const;
  void ShowInterstitial(std::string_view placement) const;

  struct Wiring {
    platform::Ref<platform::Button> button;
    platform::SubscriptionId id;
  };
  std::vector<Wiring> wiring_;
};
