#include "services/AdsManager.h"

#include <exception>
#include <memory>

#include "platform/device/DeviceInfo.h"
#include "platform/runtime/World.h"
#include "services/AnalyticsManager.h"
#include "services/RequestTimeOut.h"
#include "services/SDKManager.h"
#include "services/ServicesContext.h"

namespace KestrowMediation {

void AdsManager::Awake() {
  // One launch per world: a new world starts from a fresh launch step and no ad on screen.
  IsSplashAdShown = false;
  IsAdShowing = false;
  context_ = &world().Get<ServicesContext>();
  context_->SetAdsSide(this);
}

void AdsManager::OnDestroy() {
  if (context_ && context_->ads() == this) context_->SetAdsSide(nullptr);
}

void AdsManager::Update() {
  AdTimeExtra -= world().time().deltaTime;
  CanShowAdNow = AdTimeExtra <= 0;
}

// --- device and review mode ----------------------------------------------------------------

bool AdsManager::IsDeviceValid() const { return world().Get<platform::DeviceInfo>().systemMemoryMB() > 1024; }

bool AdsManager::IsDeviceAbove2GB() const {
  return !DeviceAbove2GB || world().Get<platform::DeviceInfo>().systemMemoryMB() > 2048;
}

bool AdsManager::IsReviewboolEnabled() const {
  const SDKManager* sdk = sDKManager.get();
  return sdk && sdk->REVIEW_BOOL;
}

bool AdsManager::MayShowFullScreen() const { return !IsReviewboolEnabled() && IsDeviceValid() && !IsAdShowing; }

void AdsManager::SendShowError(std::string_view prefix, const std::exception& error) const {
  context_->analytics().SendErrorsEvent(std::string(prefix) + error.what());
}

// --- pacing timer --------------------------------------------------------------------------

void AdsManager::ResetTimerOnStartAdTime() {
  const SDKManager& sdk = *sDKManager;
  AdTimeExtra = sdk.START_AD_TIME > 0 && sdk.SeassionNumber() == 1 ? sdk.START_AD_TIME : sdk.AD_TIME;
}

void AdsManager::ResetAdTimer() { AdTimeExtra = sDKManager->AD_TIME; }

void AdsManager::StartRequestTimeOut(std::string timerName, int _time, std::function<void()> FinishedCallBack) {
  platform::GameObject& object = world().CreateGameObject(std::move(timerName));
  object.AddComponent<RequestTimeOut>().StartTimer(_time, std::move(FinishedCallBack));
}

// --- splash step ---------------------------------------------------------------------------

void AdsManager::ShowSplashAd(int sessionnumber, bool serverValue) {
  if (sessionnumber == 1 || IsReviewboolEnabled() || !IsDeviceValid()) {
    SplashAdIsShown();
    return;
  }
  StartCoroutine(SplashAdStep(sessionnumber, serverValue));
}

platform::Routine AdsManager::SplashAdStep(int sessionnumber, bool serverValue) {
  co_await platform::WaitForSeconds{1.0f};
  SplashAdIsShown();
}

}  // namespace KestrowMediation

namespace KestrowMediation {

// --- start-up loading (the networks join in the next step) -----------------------------------

void AdsManager::StartLoadingAds() {}
void AdsManager::InitializeAdmob() {}
void AdsManager::InitializeMaxMediation() {}
void AdsManager::ArmRandomAds(double period) {}
void AdsManager::SetMaxVerbose(bool verbose) {}
void AdsManager::SetMaxConsent(bool hasUserConsent, bool doNotSell) {}

void AdsManager::ShowBanners(BannerType bannerType, BannerPosition bannerPosition, BannerPosition mrecPosition) {}

void AdsManager::ShowIntersitial(std::string_view placement, InterstitialType type, bool _withtimer, bool _resettimer) {
  if (!MayShowFullScreen() || (_withtimer && !CanShowAdNow)) return;
  context_->print().Message(Print::Tag::AdsCall, "Interstitial Placement", placement);
  if (_resettimer) AdTimeExtra = sDKManager->AD_TIME;
}

bool AdsManager::IsInterstitialLoaded() const { return false; }

void AdsManager::ShowRewardedVideo(std::string_view Placement, RewardCallBack rewardCallBack) {
  if (!MayShowFullScreen()) return;
  context_->print().Message(Print::Tag::AdsCall, "Video Placement", Placement);
  sDKManager->ShowToast("No Video Available");
}

bool AdsManager::IsVideoLoaded() const { return false; }

}  // namespace KestrowMediation
