/*
 * Runs a countdown that restarts itself. Arm sets the period, Update spends it in scaled frame
 * time, and at zero either ShowRandomAd runs or the suppressed turn is skipped. Both ways end in
 * StartTimerFunction, which rereads the period from SDKManager.
 */
#include "services/RandomAdsScript.h"

#include <cmath>

#include "platform/runtime/World.h"
#include "services/AdsRunState.h"
#include "services/CustomAdsScript.h"
#include "services/SDKManager.h"

namespace KestrowMediation {

bool& RandomAdsScript::DontShowRandomAd() { return AdsRunState::Current().DontShowRandomAd; }

void RandomAdsScript::OnEnable() {
  if (activated_) return;
  activated_ = true;
  DontShowRandomAd() = false;
}

void RandomAdsScript::StartTimerFunction() {
  if (const SDKManager* sdk = sDKManager.get()) Arm(sdk->RANDOM_ADS_TIMER);
}

void RandomAdsScript::Arm(double period) {
  ShowAdsAfter = period;
  tempTime = period;
  // Only a positive period counts down; -1 is the published "off", and any other value (which
  // the remote reading already refuses) must not fire every frame.
  StartTimer = std::isfinite(period) && period > 0;
}

void RandomAdsScript::Update() {
  if (!StartTimer) return;
  tempTime -= world().time().deltaTime;
  if (tempTime > 0) return;
  // Cleared before the coroutine starts, so later frames cannot start a second one while it waits.
  // With a period of 30 at normal speed, the ad is asked for at 32 s, the countdown restarts at 34
  // s and the next request comes at 66 s.
  StartTimer = false;
  if (DontShowRandomAd()) {
    StartTimerFunction();
    return;
  }
  StartCoroutine(ShowRandomAd());
}

platform::Routine RandomAdsScript::ShowRandomAd() {
  ShowLoadingImage(true);
  co_await platform::WaitForSecondsRealtime{2.0f};
  ShowLoadingImage(false);
  if (CustomAdsScript* facade = CustomAdsScript::Instance().get()) {
    facade->ShowIntersitial("RandomAds", InterstitialType::Mediation, false, true);
  }
  co_await platform::WaitForSeconds{2.0f};
  StartTimerFunction();
}

void RandomAdsScript::ShowLoadingImage(bool shown) const {
  if (platform::GameObject* image = LoadingImage.get()) image->SetActive(shown);
}

}  // namespace KestrowMediation
