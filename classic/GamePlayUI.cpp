/*
 * Turns the calls of a classic level's controllers and the clicks of its buttons into screens,
 * sounds, toasts, ads and analytics reports. Start picks the tutorial or the level set-up, and
 * only the level set-up subscribes the buttons, which OnDestroy releases. Scores come in through
 * LevelScore, but the totals shown are read afresh from LevelManager. An end of level first mutes
 * the ambience and reports the result, then a coroutine waits before it opens the screen. Leaving
 * goes through GameplayManager. Scene references and singletons are mostly tested before use, so a
 * missing one drops its own effect and the rest goes on.
 */
#include "classic/GamePlayUI.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "classic/ClassicModeUiHelper.h"
#include "classic/EnvironmentSound.h"
#include "classic/RevivePanel.h"
#include "core/GameplayManager.h"
#include "core/LevelManager.h"
#include "core/PlayerDataScriptable.h"
#include "core/ToastScriptable.h"
#include "core/VibrationManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/CustomAdsScript.h"

namespace {

using KestrowMediation::BannerPosition;
using KestrowMediation::BannerType;
using KestrowMediation::CustomAdsScript;

void SetActive(const platform::Ref<platform::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

// For references to components: switches the object that owns the component, not the component
// alone. A reference to a GameObject matches both overloads equally well, and the non-template one
// above then wins.
template <typename T>
void SetActive(const platform::Ref<T>& component, bool active) {
  if (component) component->gameObject().SetActive(active);
}

void Haptic(platform::HapticPreset preset) {
  if (VibrationManager::instance()) VibrationManager::instance()->HapticFeedback(preset);
}

// Without a LevelManager both totals read as 0, so the callers need no test of their own.
int CollectedPoints() { return LevelManager::instance() ? LevelManager::instance()->GetCurrLevelScore() : 0; }
int StagePoints() { return LevelManager::instance() ? LevelManager::instance()->GetLevelTotalPoints() : 0; }

}  // namespace

// --- analytics -----------------------------------------------------------------------------

int GamePlayUI::LevelJustWon() {
  const LevelManager* levels = LevelManager::instance();
  return levels ? levels->DummyClassicLevelNo() : 0;
}

// With no LevelManager this is 1, since LevelJustWon() then gives 0.
int GamePlayUI::LevelBeingPlayed() { return LevelJustWon() + 1; }

void GamePlayUI::SendLevelAction(std::string_view screen, std::string_view action, int level) {
  if (!CustomAdsScript::Instance()) return;
  CustomAdsScript::SendLevelActions(kLevelType, std::to_string(level), {std::string(screen), std::string(action)});
}

// With 5 sounds a score of 3 gives index 2, and a score of 10 is capped to 5 and gives index 4. A
// value or count of 0 would give -1, so the caller must rule both out first, as ScoreToast does.
int GamePlayUI::ScoreCountSfxIndex(int value, int count) { return std::min(value, count) - 1; }

// --- set-up --------------------------------------------------------------------------------

void GamePlayUI::Start() {
  if (CustomAdsScript* ads = CustomAdsScript::Instance().get()) {
    ads->ShowBanner(BannerType::SimpleBanner, BannerPosition::BottomCenter, BannerPosition::BottomCenter);
  }
  const bool tutorial = LevelManager::instance() && LevelManager::instance()->isTutorial;
  if (tutorial) {
    SetUpTutorial();
  } else {
    SetUpLevel();
  }
  // The tutorial is reported under the level number as it stands, a level under the next one: with
  // DummyClassicLevelNo() at 4, the tutorial starts as 4 and a level as 5.
  CustomAdsScript::SendLevel_Start(tutorial ? LevelJustWon() : LevelBeingPlayed(), kLevelType);
}

// Opens the current dialogue and hides the level's own display. WireButtons is not called on this
// path, so the click handlers it adds don't exist during a tutorial.
void GamePlayUI::SetUpTutorial() {
  SwitchTutorialDialogue(true);
  SetActive(gameHudBar, false);
  SetActive(PauseButton, false);
  SetActive(arrowAdsButton, false);
  SetActive(windEffectButton, false);
  if (platform::Text* total = animTotalPoints.get()) {
    // The parent is hidden rather than the text, so whatever else sits under it goes too.
    if (platform::GameObject* parent = total->gameObject().parent()) parent->SetActive(false);
  }
}

void GamePlayUI::SetUpLevel() {
  SetActive(readyPanel, true);
  WireButtons();
  const int stagePoints = StagePoints();
  // '/' as a character: GCC 12 at -O3 misreads "/" + std::to_string(...) as an overflow (-Wstringop-overflow).
  if (levelTotalPoints) levelTotalPoints->SetText('/' + std::to_string(stagePoints));
  if (animTotalPoints) animTotalPoints->SetText(std::to_string(stagePoints));
  const LevelManager* manager = LevelManager::instance();
  // While isCurrentLevel is false the caption follows CurrLevel, which counts from 0: a CurrLevel
  // of 4 shows "STAGE: 5". Otherwise, or without a manager, it shows the level number the
  // analytics use.
  const int stage = manager && !manager->isCurrentLevel ? manager->CurrLevel + 1 : LevelBeingPlayed();
  if (targetScore) targetScore->SetText("STAGE: " + std::to_string(stage));
  SetActive(onFreeRetryIcon, true);
  ShowPointMarks(levelPointsCheck1, LevelPointsCheck1Value, stagePoints);
  ShowPointMarks(levelPointsCheck2, LevelPointsCheck2Value, stagePoints);
  ShowPointMarks(levelPointsCheck3, LevelPointsCheck3Value, stagePoints);
}

void GamePlayUI::WireButtons() {
  Wire(RestartButton, &GamePlayUI::RestartGame);
  Wire(ResumeButton, &GamePlayUI::ResumeGame);
  Wire(HomeButtonWinScreen, [this] { Home(false); });
  Wire(HomeButtonSettingsScreen, [this] { Home(true); });
  Wire(HomeButtonLossScreen, &GamePlayUI::OnclickHomeLossScreen);
  Wire(PauseButton, &GamePlayUI::PauseGame);
  Wire(NextButton, &GamePlayUI::OnClickNext);
  // This sound is a subscription of its own, so a button that is in this list and is also wired
  // above has two handlers, both released in OnDestroy.
  for (const auto& button : clickButtonSounds) Wire(button, [this] { PlaySound(clickSound); });
  Wire(get2XMoney, &GamePlayUI::Get2XMoney);
}

// Each subscription is kept together with its button, because OnDestroy needs both to undo it.
// Subscribing to a button directly would leave a handler that OnDestroy doesn't know of.
void GamePlayUI::Wire(const platform::Ref<platform::Button>& button, std::function<void()> action) {
  if (!button) return;
  wiring_.push_back({button, button->onClick.Subscribe(std::move(action))});
}

void GamePlayUI::Wire(const platform::Ref<platform::Button>& button, void (GamePlayUI::*action)()) {
  Wire(button, [this, action] { (this->*action)(); });
}

// The handlers hold a plain pointer to this component, so they must be gone before it is. A button
// may have been destroyed earlier, hence the test.
void GamePlayUI::OnDestroy() {
  for (const Wiring& wire : wiring_) {
    if (wire.button) wire.button->onClick.Unsubscribe(wire.id);
  }
  wiring_.clear();
}

void GamePlayUI::ShowPointMarks(const std::vector<platform::Ref<platform::Text>>& texts, float fraction,
                                int stagePoints) const {
  // The mark is rounded down to whole points: a fraction of 0.5 of 75 stage points is 37.5 and
  // shows 37.
  const int mark = static_cast<int>(std::floor(fraction * static_cast<float>(stagePoints)));
  for (const auto& text : texts) {
    if (text) text->SetText(std::to_string(mark));
  }
}

// --- toasts and the bar ----------------------------------------------------------------------

void GamePlayUI::LevelScore(int value) {
  // A score of 0 counts as a miss and takes the miss toast, leaving the points text and the bar as
  // they are.
  if (value == 0) {
    Missed();
    return;
  }
  SetActive(missedIcon, false);
  if (levelScore) levelScore->SetText(std::to_string(CollectedPoints()));
  if (ToastIcon && toastScriptable) ToastIcon->SetSprite(toastScriptable->GetSprite(value));
  // A hit that lands while the last toast still waits replaces it, so two toasts don't run at
  // once. The dropped toast loses its sound but no points, as GameProgress() reads the whole total
  // and not this one value.
  StopCoroutine(toastRoutine);
  toastRoutine = StartCoroutine(ScoreToast(value));
}

// The icon, the count sound and the move of the bar are held back together for kScoreToastDelay,
// while the points text has already changed in LevelScore.
platform::Routine GamePlayUI::ScoreToast(int value) {
  co_await platform::WaitForSeconds{kScoreToastDelay};
  SetActive(ToastObject, true);
  SetActive(ToastIcon, true);
  // Both tests keep the index below from becoming -1.
  if (value > 0 && !scoreCountSfx.empty()) {
    const int count = static_cast<int>(scoreCountSfx.size());
    PlaySound(scoreCountSfx[static_cast<std::size_t>(ScoreCountSfxIndex(value, count))]);
  }
  GameProgress();
}

void GamePlayUI::Missed() {
  SetActive(ToastIcon, false);
  if (missedIcon && toastScriptable) missedIcon->SetSprite(toastScriptable->GetMissedSprite());
  SetActive(ToastObject, true);
  SetActive(missedIcon, true);
  PlaySound(missSound);
}

void GamePlayUI::GameProgress() {
  if (ClassicModeUiHelper* helper = classicModeUiHelper.get())
    helper->SetLevelProgress(CollectedPoints(), StagePoints());
}

// --- results -------------------------------------------------------------------------------

void GamePlayUI::CallWinPanel() {
  EnvironmentSound::MuteAudioSource();
  CustomAdsScript::SendLevel_EndWin(kLevelType);
  // Stars and coins are the player's from the win on, however soon the win screen is left.
  if (ClassicModeUiHelper* helper = classicModeUiHelper.get()) helper->SettleWin(CollectedPoints(), StagePoints());
  StartCoroutine(WinSequence());
}

platform::Routine GamePlayUI::WinSequence() {
  co_await platform::WaitForSeconds{delay};
  ShowResultBanner();
  // The screen holds its results from its first frame, before an interstitial can cover it.
  if (ClassicModeUiHelper* helper = classicModeUiHelper.get()) helper->SetWinResults(CollectedPoints(), StagePoints());
  SetActive(winPanel, true);
  PlaySound(soundWin);
  Haptic(platform::HapticPreset::Success);
  co_await platform::WaitForSeconds{kInterstitialDelay};
  ShowInterstitial("ClassicMode_OnLevelComplete");
}

void GamePlayUI::CallLoosePanel() {
  EnvironmentSound::MuteAudioSource();
  CustomAdsScript::SendLevel_EndLose(kLevelType);
  StartCoroutine(LoseSequence());
}

// Waits first, then runs ShowFailPanel() to its end as part of this same routine.
platform::Routine GamePlayUI::LoseSequence() {
  co_await platform::WaitForSeconds{delay};
  co_await ShowFailPanel();
}

// Reported lost as the loss screen does: the analytics close a level only at its end and ignore a
// new start while one is open.
void GamePlayUI::StartSkippedReviveLoss() {
  CustomAdsScript::SendLevel_EndLose(kLevelType);
  StartCoroutine(ShowFailPanel());
}

// Shared by a plain loss and a skipped revive. It sends no loss report, so whoever starts it must
// have sent SendLevel_EndLose before.
platform::Routine GamePlayUI::ShowFailPanel() {
  ShowResultBanner();
  SetActive(failPanel, true);
  PlaySound(soundLost);
  Haptic(platform::HapticPreset::Failure);
  co_await platform::WaitForSeconds{kInterstitialDelay};
  ShowInterstitial("ClassicMode_OnLevelFail");
  if (ClassicModeUiHelper* helper = classicModeUiHelper.get()) helper->SetLoseResults(CollectedPoints(), StagePoints());
}

// Sends no end of level, since the player may still go on. If the revive is skipped,
// StartSkippedReviveLoss() reports the loss.
void GamePlayUI::CallRevivePanel() {
  if (RevivePanel* revive = revivePanel.get()) revive->UpdateReviveScreen(true);
  PlaySound(soundLost);
}

void GamePlayUI::Get2XMoney() {
  // Hidden before the ad is requested, so a second click can't ask for a second reward. It stays
  // hidden even if no ad service exists.
  SetActive(get2XMoney, false);
  PlaySound(clickSound);
  CustomAdsScript* ads = CustomAdsScript::Instance().get();
  if (!ads) return;
  // The reward may arrive after this component is gone, so the callback holds a Ref and tests it
  // instead of using a bare pointer.
  ads->ShowRewardedVideo("VsMode_2xReward", [self = platform::Ref<GamePlayUI>(this)] {
    if (self) self->Reward2XCoins();
  });
}

void GamePlayUI::Reward2XCoins() {
  SendLevelAction("WinScreen", "ClaimedMultipliedReward", LevelJustWon());
  ClassicModeUiHelper* helper = classicModeUiHelper.get();
  if (!helper) return;
  // The win has already paid these coins once in CallWinPanel(), so adding the same amount again
  // makes the double: 50 earned becomes 100.
  if (helper->playerDataScriptable) helper->playerDataScriptable->AddCoins(helper->totalRewardsEarned);
  helper->Set2xReward();
  StartCoroutine(LeaveAfterDoubledReward());
}

// Leaves the doubled reward on view for a while, then moves on without a click. It goes through
// OnclickNextWinScreen(), so no continue click is reported.
platform::Routine GamePlayUI::LeaveAfterDoubledReward() {
  co_await platform::WaitForSeconds{kDoubledRewardLeaveDelay};
  OnclickNextWinScreen();
}

// --- buttons -------------------------------------------------------------------------------

void GamePlayUI::OnClickNext() {
  SendLevelAction("WinScreen", "ClickedContinueBtn", LevelJustWon());
  GameplayManager::OnButtonClickNext();
}

// The win has already advanced the level number, so the win screen reports LevelJustWon() while
// the pause screen, where the level is still open, reports LevelBeingPlayed().
void GamePlayUI::Home(bool fromPauseScreen) {
  if (fromPauseScreen) {
    ShowInterstitial("ClassicMode_OnPausedMainMenu");
    SendLevelAction("PauseScreen", "ClickedHomeBtn", LevelBeingPlayed());
  } else {
    SendLevelAction("WinScreen", "ClickedHomeBtn", LevelJustWon());
  }
  GameplayManager::LoadMainMenuFromGamePlay();
}

void GamePlayUI::RestartGame() {
  SendLevelAction("FailScreen", "ClickedRestartBtn", LevelBeingPlayed());
  if (LevelManager::instance()) GameplayManager::LoadGamePlayIndex(LevelManager::instance()->CurrLevel);
}

void GamePlayUI::OnclickHomeLossScreen() {
  SendLevelAction("FailScreen", "ClickedHomeBtn", LevelBeingPlayed());
  GameplayManager::OnButtonClickNext();
}

// Hiding the screen is enough, as PauseGame() stops nothing that would have to be started again.
void GamePlayUI::ResumeGame() {
  SendLevelAction("PauseScreen", "ClickedResumeBtn", LevelBeingPlayed());
  SetActive(PauseScreen, false);
}

// The game goes on behind the pause screen; the screen covers the aiming area.
void GamePlayUI::PauseGame() {
  PlaySound(soundPopUp);
  SetActive(PauseScreen, true);
}

void GamePlayUI::OnclickNextWinScreen() { GameplayManager::OnButtonClickNext(); }

// --- tutorial ------------------------------------------------------------------------------

void GamePlayUI::SwitchTutorialDialogue(bool show) {
  if (tutorialDialogues.empty()) return;
  const auto& dialogue = tutorialDialogues[static_cast<std::size_t>(tutorialDialogueIndex)];
  if (show) {
    SetActive(dialogue, true);
    PlaySound(soundPopUp);
    if (tutorialDialogueIndex == 1) OnTutorialEnd.Invoke();
    return;
  }
  SetActive(dialogue, false);
  if (tutorialDialogueIndex == 0) OnTutorialStart.Invoke();
  // The index stops at the last dialogue, so further calls show that one again and never run past
  // the list. The early return for an empty list keeps this bound from being -1.
  tutorialDialogueIndex = std::min(tutorialDialogueIndex + 1, static_cast<int>(tutorialDialogues.size()) - 1);
  PlaySound(clickSound);
}

void GamePlayUI::SwitchToGameplay() {
  PlaySound(clickSound);
  GameplayManager::OnButtonClickNext();
}

void GamePlayUI::SwitchTutorialStep(int step) {
  const int count = static_cast<int>(tutorialSteps.size());
  // A step outside the list is ignored and the current step stays on view.
  if (step < 0 || step >= count) return;
  // The old index is a public field and may be out of range, so it is tested as well. The old step
  // goes off before the new one comes on, so asking for the current step again leaves it visible.
  if (tutorialStepIndex >= 0 && tutorialStepIndex < count) {
    SetActive(tutorialSteps[static_cast<std::size_t>(tutorialStepIndex)], false);
  }
  tutorialStepIndex = step;
  SetActive(tutorialSteps[static_cast<std::size_t>(step)], true);
}

void GamePlayUI::SwitchTutorial(bool show) { SetActive(tutorialPanel, show); }

// A finished tutorial is reported as a win but opens no win screen and settles no coins or stars
// here. A dialogue follows after tutorialEndDelay instead.
void GamePlayUI::EndTutorial() {
  EnvironmentSound::MuteAudioSource();
  OnTutorialEnd.Invoke();
  SetActive(tutorialPanel, false);
  CustomAdsScript::SendLevel_EndWin(kLevelType);
  StartCoroutine(ShowEndDialogue());
}

platform::Routine GamePlayUI::ShowEndDialogue() {
  co_await platform::WaitForSeconds{tutorialEndDelay};
  SwitchTutorialDialogue(true);
  PlaySound(soundWin);
}

// --- helpers -------------------------------------------------------------------------------

void GamePlayUI::PlaySound(const platform::AudioClipPtr& clip) const {
  if (platform::AudioSource* source = audioSource.get(); source && clip) source->PlayOneShot(clip);
}

void GamePlayUI::ShowResultBanner() const {
  if (CustomAdsScript* ads = CustomAdsScript::Instance().get()) {
    ads->ShowBanner(BannerType::SimpleBanner, BannerPosition::TopCenter, BannerPosition::BottomCenter);
  }
}

void GamePlayUI::ShowInterstitial(std::string_view placement) const {
  if (CustomAdsScript* ads = CustomAdsScript::Instance().get()) {
    ads->ShowIntersitial(placement, KestrowMediation::InterstitialType::Mediation, true, true);
  }
}
