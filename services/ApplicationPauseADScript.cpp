/*
 * Picks an ad when the app resumes. Update counts RITimer down and derives CanShowRI from it;
 * OnApplicationPause tests that flag along with what is loaded, and makes at most one choice. The
 * rewarded choice runs as a coroutine that shows a notice, waits, asks for the ad and then reloads
 * RITimer, which closes the gate until the countdown has run out again.
 */
#include "services/ApplicationPauseADScript.h"

#include "platform/runtime/World.h"
#include "services/AdsManager.h"
#include "services/SDKManager.h"
#include "services/max/MaxManager.h"

namespace KestrowMediation {

namespace {

void SetShown(const platform::Ref<platform::GameObject>& panel, bool shown) {
  if (platform::GameObject* object = panel.get()) object->SetActive(shown);
}

}  // namespace

void ApplicationPauseADScript::Update() {
  RITimer -= world().time().deltaTime;
  CanShowRI = RITimer <= 0;
}

void ApplicationPauseADScript::OnApplicationPause(bool paused) {
  AdsManager* ads = adsManager.get();
  if (paused || AdsManager::IsAdShowing() || !sDKManager || !ads) return;
  if ((ads->IsRewardedInterstitialLoaded() || MaxVideoLoaded()) && ResumeAdsAllowed()) {
    StartCoroutine(ShowResumeRewardAd());
  } else if (MaxInterstitialLoaded() && ResumeAdsAllowed()) {
    ads->ShowOnlyMaxInterstitialForApplicationPauseAD("OnApplicationPauseMaxInter");
  } else if (ads->IsSplashInterstitialLoaded()) {
    ads->ShowSplashAd(3, true);
  } else if (ads->IsAppOpenLoaded()) {
    ads->ShowAppOpen();
  }
}

// The remote switches and timer of the resume ads, outside the first session.
bool ApplicationPauseADScript::ResumeAdsAllowed() const {
  // Dereferenced without a test, so sDKManager must be set by the time this runs;
  // OnApplicationPause returns early otherwise.
  const SDKManager& sdk = *sDKManager;
  // EnableMaxApplicationAds gates the AdMob rewarded interstitial here too, and a negative
  // RewardedInterTimer turns off both choices that depend on this check.
  return sdk.EnableMaxApplicationAds && CanShowRI && sdk.RewardedInterTimer >= 0 && sdk.SeassionNumber() > 1;
}

bool ApplicationPauseADScript::MaxVideoLoaded() const {
  const MaxManager* max = adsManager->maxAds.get();
  return max && max->IsVideoLoaded();
}

bool ApplicationPauseADScript::MaxInterstitialLoaded() const {
  const MaxManager* max = adsManager->maxAds.get();
  return max && max->IsInterstitialLoaded();
}

platform::Routine ApplicationPauseADScript::ShowResumeRewardAd() {
  SetShown(BeforeRIPanel, true);
  co_await platform::WaitForSeconds{2.0f};
  SetShown(BeforeRIPanel, false);
  // Both are looked up after the wait, since either object may have gone away during those two
  // seconds.
  AdsManager* ads = adsManager.get();
  const SDKManager* sdk = sDKManager.get();
  if (!ads || !sdk) co_return;
  if (MaxVideoLoaded() && sdk->EnableMaxApplicationAds) {
    ads->ShowOnlyMaxRewardedVideoForApplicationPauseAD("OnAppPauseMaxReward", [this] { RIReward(); });
  } else {
    ads->ShowRewardedInterstitial("OnAppPauseReward", [this] { RIReward(); });
  }
  RITimer = sdk->RewardedInterTimer;
}

void ApplicationPauseADScript::RIReward() { StartCoroutine(ShowPanelFor(AfterRIPanel, 2.0f)); }

// The panel is taken by value so that the coroutine holds its own copy across the wait.
platform::Routine ApplicationPauseADScript::ShowPanelFor(platform::Ref<platform::GameObject> panel, float gameSeconds) {
  SetShown(panel, true);
  co_await platform::WaitForSeconds{gameSeconds};
  SetShown(panel, false);
}

void ApplicationPauseADScript::ResetAdTimer() {
  if (const SDKManager* sdk = sDKManager.get()) RITimer = sdk->RewardedInterTimer;
}

}  // namespace KestrowMediation
