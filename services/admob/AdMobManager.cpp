/*
 * Puts one gate in front of the AdMob adapters: load, show, hide and readiness calls ask InUse for
 * the format's adapter, and a null answer makes the call a no-op or false. Awake must run before
 * InitializeAdmob, since it supplies the context and the lifeline. InitializeAdmob sets test IDs
 * if needed and starts the kit, whose completion is posted through the lifeline and then makes the
 * first load requests.
 */
#include "services/admob/AdMobManager.h"

#include <exception>
#include <stdexcept>

#include "platform/runtime/World.h"
#include "services/AdapterInUse.h"
#include "services/AnalyticsManager.h"
#include "services/SDKManager.h"
#include "services/ServicesContext.h"
#include "services/admob/AdmobAppOpenScript.h"
#include "services/admob/AdmobBannerScript.h"
#include "services/admob/AdmobIntersititialScript.h"
#include "services/admob/AdmobRewardedInterstitialScript.h"
#include "services/admob/AdmobRewardedVideoScript.h"
#include "services/admob/AdmobSqaureBannerScript.h"

namespace KestrowMediation {

void AdMobManager::Awake() {
  context_ = &world().Get<ServicesContext>();
  // Built on the queue's weak handle, not the queue itself, because a kit callback may arrive
  // after the context is gone.
  lifeline_ = std::make_unique<AdLifeline>(context_->mainThreadQueueHandle());
}

// --- start ---------------------------------------------------------------------------------

void AdMobManager::InitializeAdmob() {
  // Turns true only in OnInitializationComplete, so a missing kit or a throwing Initialize leaves
  // it false.
  context_->flags().AdmobIsInitialized = false;
  // Must come before the kit starts, so that the loads made on completion already find the test
  // IDs in the adapters.
  SetAdIDs();
  try {
    platform::AdMobKit* found = world().TryGet<platform::AdMobKit>();
    // Thrown into the catch below so that a missing kit and a failing Initialize both end as one
    // error event, and the exception does not reach the caller.
    if (!found) throw std::runtime_error("the AdMob kit is not installed");
    platform::AdMobKit& kit = *found;
    kit.SetRaiseAdEventsOnMainThread(false);
    // The outer lambda only hands the work over; members are first touched in the posted one. The
    // poster is captured by value, so the callback does not have to reach through lifeline_ to
    // find it.
    kit.Initialize([post = lifeline_->poster(), this] { post([this] { OnInitializationComplete(); }); });
  } catch (const std::exception& error) {
    context_->analytics().SendErrorsEvent(std::string("Error On MobileAds.Initialize: ") + error.what());
  }
}

void AdMobManager::OnInitializationComplete() {
  context_->flags().AdmobIsInitialized = true;
  if (AdmobIntersititialScript* splash = InUse(splashInterstitialScript)) splash->Load();
  // Checked here so that no routine is started for a format not in use. The splash request above
  // goes out without this wait.
  if (InUse(appOpenScript)) StartCoroutine(LoadOpenAdLater());
}

platform::Routine AdMobManager::LoadOpenAdLater() {
  co_await platform::WaitForSeconds{0.5f};
  // Looks the adapter up again instead of keeping a pointer across the wait, during which it could
  // have changed.
  LoadOpenAd();
}

// Testing mode serves the network's published test ad units, one per format.
void AdMobManager::SetAdIDs() {
  const SDKManager* sdk = sDKManager.get();
  // Without a manager, or with testing off, the adapters keep the IDs they already hold. Nothing
  // here restores an ID once a test one has replaced it.
  if (!sdk || !sdk->InTestingMode()) return;
  const AdMobTestIdentifiers& test = context_->settings().ads.admobTestIdentifiers;
  // Uses get() and not InUse, so an adapter that is present but not in use receives its test ID
  // too. Empty references are skipped.
  const auto use = [](const auto& adapter, const std::string& id) {
    if (auto* found = adapter.get()) found->ADID = id;
  };
  use(appOpenScript, test.appOpen);
  use(bannerScript, test.banner);
  // The square banner shares the banner ID and the splash shares the interstitial one, so five
  // test IDs cover seven adapters.
  use(sqaureBannerScript, test.banner);
  use(intersititialScript, test.interstitial);
  use(splashInterstitialScript, test.interstitial);
  use(rewardedVideoScript, test.rewarded);
  use(rewardedInterstitialScript, test.rewardedInterstitial);
}

// --- loads ---------------------------------------------------------------------------------

void AdMobManager::LoadOpenAd() {
  if (AdmobAppOpenScript* adapter = InUse(appOpenScript)) adapter->Load();
}

void AdMobManager::LoadBanner(BannerSize _bs) {
  AdmobBannerScript* adapter = InUse(bannerScript);
  if (!adapter) return;
  // Stored before Load so that the request can see the new size. If the format is not in use, the
  // size is dropped, not remembered for later.
  adapter->_bannersize = _bs;
  adapter->Load();
}

void AdMobManager::LoadSqaureBanners() {
  if (AdmobSqaureBannerScript* adapter = InUse(sqaureBannerScript)) adapter->Load();
}

// Reaches the ordinary interstitial only; the splash adapter has the same class but is loaded from
// OnInitializationComplete.
void AdMobManager::RequestInterstitial() {
  if (AdmobIntersititialScript* adapter = InUse(intersititialScript)) adapter->Load();
}

void AdMobManager::RequestRewardBasedVideo() {
  if (AdmobRewardedVideoScript* adapter = InUse(rewardedVideoScript)) adapter->Load();
}

void AdMobManager::LoadRewardedInterstitial() {
  if (AdmobRewardedInterstitialScript* adapter = InUse(rewardedInterstitialScript)) adapter->Load();
}

// --- shows ---------------------------------------------------------------------------------

void AdMobManager::ShowOpenAd() {
  if (AdmobAppOpenScript* adapter = InUse(appOpenScript)) adapter->Show();
}

void AdMobManager::ShowBanner(platform::AdMobAdPosition adPosition, bool usefixedposition,
                              platform::Vec2 fixedposition) {
  if (AdmobBannerScript* adapter = InUse(bannerScript)) adapter->Show(adPosition, usefixedposition, fixedposition);
}

void AdMobManager::ShowSquareBanner(platform::AdMobAdPosition adPosition, bool usefixedposition,
                                    platform::Vec2 fixedposition) {
  if (AdmobSqaureBannerScript* adapter = InUse(sqaureBannerScript)) {
    adapter->Show(adPosition, usefixedposition, fixedposition);
  }
}

void AdMobManager::ShowInterstitial(std::string_view placement) {
  if (AdmobIntersititialScript* adapter = InUse(intersititialScript)) adapter->Show(placement);
}

void AdMobManager::ShowSplashInterstitial(std::string_view placement) {
  if (AdmobIntersititialScript* adapter = InUse(splashInterstitialScript)) adapter->Show(placement);
}

// If the format is not in use, _action is discarded without being called, so a caller must not
// rely on it alone to continue. The same goes for ShowRewardedInterstitial.
void AdMobManager::ShowRewardBasedVideo(std::string_view placement, RewardCallBack _action) {
  if (AdmobRewardedVideoScript* adapter = InUse(rewardedVideoScript)) adapter->Show(placement, std::move(_action));
}

void AdMobManager::ShowRewardedInterstitial(std::string_view placement, RewardCallBack _action) {
  if (AdmobRewardedInterstitialScript* adapter = InUse(rewardedInterstitialScript)) {
    adapter->Show(placement, std::move(_action));
  }
}

void AdMobManager::HideBanner() {
  if (AdmobBannerScript* adapter = InUse(bannerScript)) adapter->Hide();
}

void AdMobManager::HideSquareBanner() {
  if (AdmobSqaureBannerScript* adapter = InUse(sqaureBannerScript)) adapter->Hide();
}

// --- readiness -----------------------------------------------------------------------------

bool AdMobManager::IsBannerLoaded() const {
  // For both banner kinds, loaded means that the adapter has a view; the interstitial and rewarded
  // formats ask IsLoaded instead.
  const AdmobBannerScript* adapter = InUse(bannerScript);
  return adapter && adapter->HasView();
}

bool AdMobManager::IsSqaureBannerLoaded() const {
  const AdmobSqaureBannerScript* adapter = InUse(sqaureBannerScript);
  return adapter && adapter->HasView();
}

bool AdMobManager::IsInterstitialLoaded() const {
  const AdmobIntersititialScript* adapter = InUse(intersititialScript);
  return adapter && adapter->IsLoaded();
}

bool AdMobManager::IsSplashInterstitialLoaded() const {
  const AdmobIntersititialScript* adapter = InUse(splashInterstitialScript);
  return adapter && adapter->IsLoaded();
}

bool AdMobManager::IsVideoLoaded() const {
  const AdmobRewardedVideoScript* adapter = InUse(rewardedVideoScript);
  return adapter && adapter->IsLoaded();
}

bool AdMobManager::IsRewardedInterstitialLoaded() const {
  const AdmobRewardedInterstitialScript* adapter = InUse(rewardedInterstitialScript);
  return adapter && adapter->IsLoaded();
}

bool AdMobManager::IsAppOpenLoaded() const {
  const AdmobAppOpenScript* adapter = InUse(appOpenScript);
  // Asks whether an ad is held, which is a different question from the IsLoaded used by the other
  // full-screen formats.
  return adapter && adapter->HoldsAd();
}

bool AdMobManager::IsAnyBannerCallBackReceived() const { return CallBackReceived(bannerScript); }
bool AdMobManager::IsAnySqaureBannerCallBackReceived() const { return CallBackReceived(sqaureBannerScript); }
// Covers intersititialScript alone: callbacks of a separate splash adapter are not counted here,
// and neither the splash nor the app-open format has a query of this kind.
bool AdMobManager::IsAnyInterstitialCallBackReceived() const { return CallBackReceived(intersititialScript); }
bool AdMobManager::IsAnyRewardedVideoCallBackReceived() const { return CallBackReceived(rewardedVideoScript); }
bool AdMobManager::IsAnyRewardedInterstitialCallBackReceived() const {
  return CallBackReceived(rewardedInterstitialScript);
}

// These apply the same InUse test as the operations above, so false means that a load or show of
// that format would do nothing at this moment.
bool AdMobManager::IsUsingBanner() const { return InUse(bannerScript) != nullptr; }
bool AdMobManager::IsUsingSqaureBanner() const { return InUse(sqaureBannerScript) != nullptr; }
bool AdMobManager::IsUsingInterstitial() const { return InUse(intersititialScript) != nullptr; }
bool AdMobManager::IsUsingSplashInterstitial() const { return InUse(splashInterstitialScript) != nullptr; }
bool AdMobManager::IsUsingRewardedVideo() const { return InUse(rewardedVideoScript) != nullptr; }
bool AdMobManager::IsUsingRewardedIntersitial() const { return InUse(rewardedInterstitialScript) != nullptr; }
bool AdMobManager::IsUsingAppOpen() const { return InUse(appOpenScript) != nullptr; }

}  // namespace KestrowMediation
