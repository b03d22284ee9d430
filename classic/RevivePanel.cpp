/*
 * UpdateReviveScreen(true) shows the panel and starts the countdown, whose end calls the same
 * method with false and so takes the same path as a skip. Accepting goes through OnClickedRevive
 * to the ad, and OnRevive hands out the arrows from the ad's callback.
 */
#include "classic/RevivePanel.h"

#include "classic/Controller.h"
#include "classic/GamePlayUI.h"
#include "platform/runtime/World.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "services/CustomAdsScript.h"

void RevivePanel::UpdateReviveScreen(bool show) {
  if (show) {
    SetPanelActive(true);
    // An earlier countdown left running would still reach its end and close the new offer.
    fillerTween.Pause();
    StartCountdown();
    return;
  }
  fillerTween.Pause();
  if (GamePlayUI* ui = uiController.get()) ui->StartSkippedReviveLoss();
  SetPanelActive(false);
  GamePlayUI::SendLevelAction("ReviveScreen", "SkippedRevive", GamePlayUI::LevelBeingPlayed());
}

void RevivePanel::StartCountdown() {
  platform::Image* filler = reviveFiller.get();
  // Without a filler image there is no countdown, and the offer stays open until the player
  // chooses.
  if (!filler) return;
  fillerTween = world()
                    .Get<platform::Tweens>()
                    .To(
                        filler, [filler] { return filler->fillAmount(); },
                        [filler](float amount) { filler->SetFillAmount(amount); }, 0.0f, kCountdownSeconds)
                    .SetEase(platform::Ease::Linear)
                    .SetUpdate(true)
                    .OnComplete([this] { UpdateReviveScreen(false); });
}

void RevivePanel::OnClickedRevive() {
  if (KestrowMediation::CustomAdsScript* ads = KestrowMediation::CustomAdsScript::Instance().get()) {
    // The ad can outlast this panel, so the callback holds a reference and checks it before use.
    ads->ShowRewardedVideo("ClassicMode_OnRevive", [self = platform::Ref<RevivePanel>(this)] {
      if (self) self->OnRevive();
    });
  }
  // Stopped so that the countdown cannot run out and bring on the loss while the ad plays.
  fillerTween.Pause();
  SetPanelActive(false);
}

void RevivePanel::OnRevive() {
  GamePlayUI::SendLevelAction("ReviveScreen", "ClickedReviveBtn", GamePlayUI::LevelBeingPlayed());
  if (Controller* controller = playerController.get()) controller->RewardArrows();
}

void RevivePanel::SetPanelActive(bool active) const {
  if (platform::GameObject* object = panel.get()) object->SetActive(active);
}
