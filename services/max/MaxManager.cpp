/*
 * Starts the MAX kit and routes calls for four ad formats to their adapters.
 * InitializeMaxMediation clears the started flag, registers the start handler, then configures and
 * starts the kit; OnSdkInitialized later raises the flag and subscribes the adapters in use.
 * Loads, shows and hides for a format not in use do nothing, and the loaded queries answer false
 * until the flag is up. Awake has to run first, because it fills the context and the lifeline that
 * the rest relies on.
 */
#include "services/max/MaxManager.h"

#include <exception>
#include <stdexcept>

#include "platform/runtime/World.h"
#include "services/AdapterInUse.h"
#include "services/AnalyticsManager.h"
#include "services/SDKManager.h"
#include "services/ServicesContext.h"
#include "services/max/MaxBannerScript.h"
#include "services/max/MaxIntersititialScript.h"
#include "services/max/MaxRewardedVideoScript.h"
#include "services/max/MaxSqaureBannerScript.h"

namespace KestrowMediation {

void MaxManager::Awake() {
  // Fetched first, because the lifeline is built from the context's main-thread queue.
  context_ = &world().Get<ServicesContext>();
  lifeline_ = std::make_unique<AdLifeline>(context_->mainThreadQueueHandle());
}

bool MaxManager::Started() const { return context_->flags().MaxMediationIsInitialized; }

// --- start ---------------------------------------------------------------------------------

void MaxManager::InitializeMaxMediation() {
  // Lowered before anything else, so a repeated start also makes the loaded queries answer false
  // until the kit reports again.
  context_->flags().MaxMediationIsInitialized = false;
  try {
    platform::AdMaxKit* found = world().TryGet<platform::AdMaxKit>();
    // Throwing sends a missing kit down the same path as a failing one: the flag stays down and an
    // error event is sent.
    if (!found) throw std::runtime_error("the MAX kit is not installed");
    platform::AdMaxKit& kit = *found;
    // Registered before InitializeSdk so the start report cannot be missed. The poster brings the
    // work to the main thread, because the kit is told below not to do so itself.
    kit.SetOnSdkInitializedEvent([post = lifeline_->poster(), this] { post([this] { OnSdkInitialized(); }); });
    const std::string gadId = GetAndroidAdvertiserId();
    context_->print().Message(Print::Tag::AnalyticsCall, "gadId", gadId);
    const SDKManager* sdk = sDKManager.get();
    // A failed id lookup gives an empty string, which skips the test device but does not stop the
    // start.
    if (sdk && sdk->InTestingMode() && !gadId.empty()) kit.SetTestDeviceAdvertisingIdentifiers({gadId});
    kit.SetSdkKey(MaxSdkKey);
    kit.SetInvokeEventsOnMainThread(false);
    kit.InitializeSdk();
  } catch (const std::exception& error) {
    context_->flags().MaxMediationIsInitialized = false;
    context_->analytics().SendErrorsEvent(std::string("Error On MaxSdk.InitializeSdk: ") + error.what());
  }
}

void MaxManager::OnSdkInitialized() {
  // Raised before the adapters subscribe, so code that runs from here on already sees MAX as
  // started.
  context_->flags().MaxMediationIsInitialized = true;
  if (MaxBannerScript* adapter = InUse(maxBannerScript)) adapter->Subscribe();
  if (MaxSqaureBannerScript* adapter = InUse(maxSqaureBannerScript)) adapter->Subscribe();
  if (MaxIntersititialScript* adapter = InUse(maxIntersititialScript)) adapter->Subscribe();
  if (MaxRewardedVideoScript* adapter = InUse(maxRewardedVideoScript)) adapter->Subscribe();
  if (platform::GameObject* canvas = MaxDebuggerCanvas.get()) canvas->SetActive(ShowMaxDebugger);
  // Called without a condition because it tests ShowMaxDebugger itself.
  OpenMaxDebbuger();
}

std::string MaxManager::GetAndroidAdvertiserId() {
  try {
    // Both the kit lookup and its call sit inside the try, so an exception from either is logged
    // and becomes an empty id.
    return world().Get<platform::AdMaxKit>().GetAdvertisingIdentifier();
  } catch (const std::exception& error) {
    context_->print().Message(Print::Tag::ErrorIn, "GetAndroidAdvertiserId", error.what());
    return {};
  }
}

void MaxManager::OpenMaxDebbuger() {
  platform::AdMaxKit* kit = world().TryGet<platform::AdMaxKit>();
  if (ShowMaxDebugger && kit) kit->ShowMediationDebugger();
}

void MaxManager::SetVerbose(bool verbose) {
  // Without a kit the setting is dropped, not kept for later.
  if (platform::AdMaxKit* kit = world().TryGet<platform::AdMaxKit>()) kit->SetVerboseLogging(verbose);
}

void MaxManager::SetConsent(bool hasUserConsent, bool doNotSell) {
  platform::AdMaxKit* kit = world().TryGet<platform::AdMaxKit>();
  // Both consent values are lost when no kit is present, so the caller has to pass them again once
  // there is one.
  if (!kit) return;
  kit->SetHasUserConsent(hasUserConsent);
  kit->SetDoNotSell(doNotSell);
}

// --- loads ---------------------------------------------------------------------------------

void MaxManager::LoadBanner(BannerSize _bs) {
  MaxBannerScript* adapter = InUse(maxBannerScript);
  if (!adapter) return;
  // Stored before the load, because Load takes no size of its own.
  adapter->_bannersize = _bs;
  adapter->Load();
}

void MaxManager::LoadMRecAds() {
  if (MaxSqaureBannerScript* adapter = InUse(maxSqaureBannerScript)) adapter->Load();
}

void MaxManager::LoadInterstitial() {
  if (MaxIntersititialScript* adapter = InUse(maxIntersititialScript)) adapter->Load();
}

void MaxManager::LoadRewardedAd() {
  if (MaxRewardedVideoScript* adapter = InUse(maxRewardedVideoScript)) adapter->Load();
}

// --- shows ---------------------------------------------------------------------------------

void MaxManager::ShowBanner(platform::MaxBannerPosition bannerPosition, bool usefixedposition,
                            platform::Vec2 fixedposition) {
  if (MaxBannerScript* adapter = InUse(maxBannerScript)) adapter->Show(bannerPosition, usefixedposition, fixedposition);
}

void MaxManager::ShowSquareBanner(platform::MaxBannerPosition MrecPosition, bool usefixedposition,
                                  platform::Vec2 fixedposition) {
  if (MaxSqaureBannerScript* adapter = InUse(maxSqaureBannerScript)) {
    adapter->Show(MrecPosition, usefixedposition, fixedposition);
  }
}

void MaxManager::ShowInterstitial(std::string_view placement) {
  if (MaxIntersititialScript* adapter = InUse(maxIntersititialScript)) adapter->Show(placement);
}

void MaxManager::ShowRewardedAd(std::string_view placement, RewardCallBack _action) {
  // When the format is not in use, the callback is dropped without being run.
  if (MaxRewardedVideoScript* adapter = InUse(maxRewardedVideoScript)) adapter->Show(placement, std::move(_action));
}

void MaxManager::HideBanner() {
  if (MaxBannerScript* adapter = InUse(maxBannerScript)) adapter->Hide();
}

void MaxManager::HideSquareBanner() {
  if (MaxSqaureBannerScript* adapter = InUse(maxSqaureBannerScript)) adapter->Hide();
}

// --- readiness -----------------------------------------------------------------------------

bool MaxManager::IsBannerLoaded() const {
  const MaxBannerScript* adapter = InUse(maxBannerScript);
  // Started() is tested as well as isloaded, so starting the kit again turns the answer to false
  // even if the adapter's own flag is still set.
  return adapter && Started() && adapter->isloaded;
}

bool MaxManager::IsSqaureBannerLoaded() const {
  const MaxSqaureBannerScript* adapter = InUse(maxSqaureBannerScript);
  return adapter && Started() && adapter->isloaded;
}

bool MaxManager::IsInterstitialLoaded() const {
  const MaxIntersititialScript* adapter = InUse(maxIntersititialScript);
  // The order matters: the null test protects the call, and Started() keeps the kit from being
  // asked about an ad before it has started.
  return adapter && Started() && adapter->IsReady();
}

bool MaxManager::IsVideoLoaded() const {
  const MaxRewardedVideoScript* adapter = InUse(maxRewardedVideoScript);
  return adapter && Started() && adapter->IsReady();
}

bool MaxManager::IsAnyBannerCallBackReceived() const { return CallBackReceived(maxBannerScript); }
bool MaxManager::IsAnySqaureBannerCallBackReceived() const { return CallBackReceived(maxSqaureBannerScript); }
// Started() is not tested here. A full-screen adapter sets its received flag on a failed load as
// well as on a filled one, so this does not mean that an ad is ready.
bool MaxManager::IsAnyInterstitialCallBackReceived() const { return CallBackReceived(maxIntersititialScript); }
bool MaxManager::IsAnyRewardedVideoCallBackReceived() const { return CallBackReceived(maxRewardedVideoScript); }

bool MaxManager::IsUsingBanner() const { return InUse(maxBannerScript) != nullptr; }
bool MaxManager::IsUsingSqaureBanner() const { return InUse(maxSqaureBannerScript) != nullptr; }
bool MaxManager::IsUsingInterstitial() const { return InUse(maxIntersititialScript) != nullptr; }
bool MaxManager::IsUsingRewardedVideo() const { return InUse(maxRewardedVideoScript) != nullptr; }

}  // namespace KestrowMediation
