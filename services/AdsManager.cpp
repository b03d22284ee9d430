/*
 * Chooses which ad network serves a show request, paces full-screen ads and loads the formats one
 * after another at start-up. Full-screen requests pass MayShowFullScreen first; banners and
 * rewarded videos then try MAX and fall back to AdMob. StartLoadingAds waits for the networks,
 * then walks the loading order, giving each entry until it answers or times out. The two network
 * managers may be absent and are checked before use, while the timers dereference sDKManager
 * directly and need it wired. Awake has to run before anything that uses context_.
 */
#include "services/AdsManager.h"

#include <exception>
#include <memory>

#include "platform/device/DeviceInfo.h"
#include "platform/runtime/World.h"
#include "services/AdsRunState.h"
#include "services/AnalyticsManager.h"
#include "services/RandomAdsScript.h"
#include "services/SDKManager.h"
#include "services/ServicesContext.h"
#include "services/admob/AdMobManager.h"
#include "services/max/MaxManager.h"

namespace KestrowMediation {

// Both flags live in the current AdsRunState rather than in this component, and come back by
// reference so that callers can write them.
bool& AdsManager::IsSplashAdShown() { return AdsRunState::Current().IsSplashAdShown; }
bool& AdsManager::IsAdShowing() { return AdsRunState::Current().IsAdShowing; }

// The counter goes up with each lock taken, which lets a delayed release tell its own lock from a
// later one.
void AdsManager::TakeAdShowingLock() {
  AdsRunState& run = AdsRunState::Current();
  run.IsAdShowing = true;
  ++run.adShowingLocksTaken;
}

std::function<void()> AdsManager::AdShowingLockRelease() {
  // Ask for the release after taking the lock, since the count is captured here. For example, a
  // release made at count 3 clears the flag while the count is still 3; if another ad has taken
  // the lock and made it 4, the old release does nothing.
  return [taken = AdsRunState::Current().adShowingLocksTaken] {
    AdsRunState& run = AdsRunState::Current();
    if (taken == run.adShowingLocksTaken) run.IsAdShowing = false;
  };
}

void AdsManager::Awake() {
  context_ = &world().Get<ServicesContext>();
  context_->SetAdsSide(this);
}

// Unregisters only while this manager is still the registered one, so destroying an old manager
// leaves a newer registration in place. context_ is null when Awake never ran.
void AdsManager::OnDestroy() {
  if (context_ && context_->ads() == this) context_->SetAdsSide(nullptr);
}

void AdsManager::Update() {
  // The countdown runs on below zero and is not clamped. CanShowAdNow is worked out from it here,
  // so a timer reset shows in that flag from the next Update on.
  AdTimeExtra -= world().time().deltaTime;
  CanShowAdNow = AdTimeExtra <= 0;
}

// --- device and review mode ----------------------------------------------------------------

bool AdsManager::IsDeviceValid() const { return world().Get<platform::DeviceInfo>().systemMemoryMB() > 1024; }

bool AdsManager::IsDeviceAbove2GB() const {
  // With the DeviceAbove2GB switch off, every device passes; with it on, memory must be strictly
  // greater than 2048 MB, so exactly 2048 fails.
  return !DeviceAbove2GB || world().Get<platform::DeviceInfo>().systemMemoryMB() > 2048;
}

bool AdsManager::IsReviewboolEnabled() const {
  // A missing SDKManager counts as review mode being off.
  const SDKManager* sdk = sDKManager.get();
  return sdk && sdk->REVIEW_BOOL;
}

// The common gate of the full-screen formats. It only reads the one-ad lock; passing the gate does
// not take it.
bool AdsManager::MayShowFullScreen() const { return !IsReviewboolEnabled() && IsDeviceValid() && !IsAdShowing(); }

void AdsManager::SendShowError(std::string_view prefix, const std::exception& error) const {
  context_->analytics().SendErrorsEvent(std::string(prefix) + error.what());
}

// --- pacing timer --------------------------------------------------------------------------

void AdsManager::ResetTimerOnStartAdTime() {
  const SDKManager& sdk = *sDKManager;
  // START_AD_TIME applies to the first session alone, and only when positive. With START_AD_TIME
  // 60 and AD_TIME 30, session 1 starts from 60 and session 2 from 30; with START_AD_TIME 0, both
  // start from 30.
  AdTimeExtra = sdk.START_AD_TIME > 0 && sdk.SeassionNumber() == 1 ? sdk.START_AD_TIME : sdk.AD_TIME;
}

void AdsManager::ResetAdTimer() { AdTimeExtra = sDKManager->AD_TIME; }

// The same countdown SDKManager starts; the ads side owns the one in use.
void AdsManager::StartRequestTimeOut(std::string timerName, int _time, std::function<void()> FinishedCallBack) {
  sDKManager->StartRequestTimeOut(std::move(timerName), _time, std::move(FinishedCallBack));
}

// --- splash step ---------------------------------------------------------------------------

void AdsManager::ShowSplashAd(int sessionnumber, bool serverValue) {
  // When no splash ad may be shown, SplashAdIsShown is still called, at once, so the splash step
  // completes on this path too.
  if (sessionnumber == 1 || IsReviewboolEnabled() || !IsDeviceValid()) {
    SplashAdIsShown();
    return;
  }
  StartCoroutine(SplashAdStep(sessionnumber, serverValue));
}

platform::Routine AdsManager::SplashAdStep(int sessionnumber, bool serverValue) {
  // The splash interstitial needs both the server's consent and a loaded ad; failing either, a
  // loaded app-open ad is tried. The loaded check also proves that AdmobManager is present, which
  // the call below relies on.
  if (serverValue && IsSplashInterstitialLoaded()) {
    AdmobManager->ShowSplashInterstitial("AdmobSplashIntersitial");
  } else if (IsAppOpenLoaded()) {
    ShowAppOpen();
  }
  // The step ends one second later whether or not an ad was shown.
  co_await platform::WaitForSeconds{1.0f};
  SplashAdIsShown();
}

bool AdsManager::IsSplashInterstitialLoaded() const {
  const AdMobManager* admob = AdmobManager.get();
  return admob && admob->IsSplashInterstitialLoaded();
}

bool AdsManager::IsAppOpenLoaded() const {
  const AdMobManager* admob = AdmobManager.get();
  return admob && admob->IsAppOpenLoaded();
}

void AdsManager::ShowAppOpen() {
  if (!MayShowFullScreen()) return;
  // An exception from the ad manager becomes an analytics error event and does not reach the
  // caller. The other full-screen show methods follow the same pattern.
  try {
    if (IsAppOpenLoaded()) AdmobManager->ShowOpenAd();
  } catch (const std::exception& error) {
    SendShowError("Error On ShowMediationAd: ", error);
  }
}

// --- start-up (AdsSide) --------------------------------------------------------------------

void AdsManager::InitializeAdmob() {
  // An absent manager turns this call into a no-op, as in the other start-up forwards below.
  if (AdMobManager* admob = AdmobManager.get()) admob->InitializeAdmob();
}

void AdsManager::InitializeMaxMediation() {
  if (MaxManager* max = maxAds.get()) max->InitializeMaxMediation();
}

void AdsManager::ArmRandomAds(double period) {
  if (RandomAdsScript* random = randomAds.get()) random->Arm(period);
}

void AdsManager::SetMaxVerbose(bool verbose) {
  if (MaxManager* max = maxAds.get()) max->SetVerbose(verbose);
}

void AdsManager::SetMaxConsent(bool hasUserConsent, bool doNotSell) {
  if (MaxManager* max = maxAds.get()) max->SetConsent(hasUserConsent, doNotSell);
}

// --- start-up loading strategy -------------------------------------------------------------

namespace {

// One entry of the loading order: how it is requested and when it has answered.
struct FormatHooks {
  // Identifies the countdown started for this entry, apart from the name written to the log.
  const char* timeOutName;
  const char* logName;
  // Marks a MAX entry, which RequestFirstAd skips on devices that fail IsDeviceAbove2GB.
  bool max;
  // The four hooks are called at different moments of one request, so each asks the manager afresh
  // instead of holding a result.
  std::function<bool()> inUse;
  std::function<bool()> answered;
  std::function<bool()> loaded;
  std::function<void()> request;
};

// The managers outlive the hooks: the strategy runs on AdsManager, which they are wired to.
FormatHooks Hooks(AdsLoadingOrder entry, AdMobManager* a, MaxManager* m, BannerSize size) {
  // The hooks capture raw manager pointers without checking them, so the caller must pass both
  // non-null. The banner size is copied into the request hook.
  switch (entry) {
    case AdsLoadingOrder::AdmobBanner:
      return {"AdmobBannerTimeOut",
              "AdmobBanner CallBack",
              false,
              [a] { return a->IsUsingBanner(); },
              [a] { return a->IsAnyBannerCallBackReceived(); },
              [a] { return a->IsBannerLoaded(); },
              [a, size] { a->LoadBanner(size); }};
    case AdsLoadingOrder::AdmobSqaureBanner:
      return {"AdmobSqaureBannerTimeOut",
              "AdmobSqaureBanner",
              false,
              [a] { return a->IsUsingSqaureBanner(); },
              [a] { return a->IsAnySqaureBannerCallBackReceived(); },
              [a] { return a->IsSqaureBannerLoaded(); },
              [a] { a->LoadSqaureBanners(); }};
    case AdsLoadingOrder::AdmobInterstitial:
      return {"AdmobIntersitialTimeOut",
              "AdmobIntersitial",
              false,
              [a] { return a->IsUsingInterstitial(); },
              [a] { return a->IsAnyInterstitialCallBackReceived(); },
              [a] { return a->IsInterstitialLoaded(); },
              [a] { a->RequestInterstitial(); }};
    case AdsLoadingOrder::AdmobRewardedVideo:
      return {"AdmobRewardedVideoTimeOut",
              "AdmobRewardedVideo",
              false,
              [a] { return a->IsUsingRewardedVideo(); },
              [a] { return a->IsAnyRewardedVideoCallBackReceived(); },
              [a] { return a->IsVideoLoaded(); },
              [a] { a->RequestRewardBasedVideo(); }};
    case AdsLoadingOrder::AdmobRewardedInterstitial:
      return {"AdmobRewardedInterstitialTimeOut",
              "AdmobRewardedInterstitial",
              false,
              [a] { return a->IsUsingRewardedIntersitial(); },
              [a] { return a->IsAnyRewardedInterstitialCallBackReceived(); },
              [a] { return a->IsRewardedInterstitialLoaded(); },
              [a] { a->LoadRewardedInterstitial(); }};
    case AdsLoadingOrder::MaxBanner:
      return {"MaxBannerTimeOut",
              "MaxBanner",
              true,
              [m] { return m->IsUsingBanner(); },
              [m] { return m->IsAnyBannerCallBackReceived(); },
              [m] { return m->IsBannerLoaded(); },
              [m, size] { m->LoadBanner(size); }};
    case AdsLoadingOrder::MaxSqaureBanner:
      return {"MaxSquareBannerTimeOut",
              "MaxSqaureBanner",
              true,
              [m] { return m->IsUsingSqaureBanner(); },
              [m] { return m->IsAnySqaureBannerCallBackReceived(); },
              [m] { return m->IsSqaureBannerLoaded(); },
              [m] { m->LoadMRecAds(); }};
    case AdsLoadingOrder::MaxInterstitial:
      return {"MaxIntersitialTimeOut",
              "MaxIntersitial",
              true,
              [m] { return m->IsUsingInterstitial(); },
              [m] { return m->IsAnyInterstitialCallBackReceived(); },
              [m] { return m->IsInterstitialLoaded(); },
              [m] { m->LoadInterstitial(); }};
    // Leaves the switch for the return at the end, so the function returns a value on every path;
    // a value outside the enum would get the rewarded video hooks too.
    case AdsLoadingOrder::MaxRewardedVideo: break;
  }
  return {"MaxRewardedVideoTimeOut",
          "MaxRewardedVideo",
          true,
          [m] { return m->IsUsingRewardedVideo(); },
          [m] { return m->IsAnyRewardedVideoCallBackReceived(); },
          [m] { return m->IsVideoLoaded(); },
          [m] { m->LoadRewardedAd(); }};
}

}  // namespace

void AdsManager::StartLoadingAds() { StartCoroutine(WaitForNetworksThenLoad()); }

platform::Routine AdsManager::WaitForNetworksThenLoad() {
  // Kept as a reference so that the condition sees the flags change while the routine is
  // suspended; a copy would stay as it was at the start.
  const SDKFlags& flags = context_->flags();
  co_await platform::WaitUntil{
      [this, &flags] { return flags.AdmobIsInitialized && (!IsDeviceAbove2GB() || flags.MaxMediationIsInitialized); }};
  // Requests start only once AdMob is initialized and, where the device passes the memory check,
  // MAX as well. Other devices do not wait for MAX, whose entries are skipped later.
  StartCoroutine(StartRequestingAds());
}

platform::Routine AdsManager::StartRequestingAds() {
  context_->print().Message(Print::Tag::AdsStatus, "Ads Loading Started With Strategy waituntill Delay");
  // The loop works on a copy because it is suspended between entries, and a change to the member
  // list in that time would invalidate its iterators. The type is written with its namespace
  // because the member has the same name.
  const std::vector<KestrowMediation::AdsLoadingOrder> order = AdsLoadingOrder;
  // Each entry is awaited before the next begins, so the list order is also the order of requests.
  for (const KestrowMediation::AdsLoadingOrder entry : order) co_await RequestFirstAd(entry);
}

platform::Routine AdsManager::RequestFirstAd(KestrowMediation::AdsLoadingOrder entry) {
  AdMobManager* admob = AdmobManager.get();
  MaxManager* max = maxAds.get();
  // Both managers are needed even for an entry of one network, because Hooks takes the two
  // pointers together.
  if (!admob || !max) co_return;
  const FormatHooks format = Hooks(entry, admob, max, SimpleBannerSize);
  const Print& print = context_->print();
  // Shared with the countdown's callback, which can fire after this routine has finished because
  // the ad answered early; the callback's own reference keeps the flag alive.
  const auto timedout = std::make_shared<bool>(false);
  const bool inUse = format.inUse();
  // Skipping ends the routine without a request or a countdown, so the strategy moves straight on
  // to the next entry.
  if (!inUse || (format.max && !IsDeviceAbove2GB())) {
    print.Message(Print::Tag::AdsStatus, format.logName, "IsUsing", inUse);
    co_return;
  }
  format.request();
  // The callback copies the answered hook instead of referring to format, which lives in this
  // routine's frame and may be gone by then. An answer that came in time leaves the flag false.
  StartRequestTimeOut(format.timeOutName, AdRequestTimeOutValue, [timedout, answered = format.answered] {
    if (!answered()) *timedout = true;
  });
  // The condition captures only trivially destructible values: g++ 12 may destroy a temporary
  // of a co_await expression twice.
  co_await platform::WaitUntil{
      [&format, flag = timedout.get()] { return format.answered() || *flag || !format.inUse(); }};
  // Reached on an answer, on the time-out, or when the format stops being in use. A time-out only
  // ends the wait: nothing here cancels the request, so the ad may still load while the next entry
  // runs.
  print.Message(Print::Tag::AdsStatus, format.logName, format.loaded(), "TimedOut", *timedout);
}

// --- banners -------------------------------------------------------------------------------

int AdsManager::ConvertBannerPosition(BannerPosition bannerPosition, bool IsSqaureBanner, bool IsMediationBanners) {
  // Both tables are indexed by the BannerPosition value, so their order must follow the enum and
  // the value must lie in 0 to 4. Index 4, for example, gives 3 for MAX and 6 for AdMob. A new
  // position needs an entry in each table.
  constexpr int admob[] = {0, 1, 2, 3, 6};
  constexpr int max[] = {1, 7, 0, 2, 3};
  const int index = static_cast<int>(bannerPosition);
  return IsMediationBanners ? max[index] : admob[index];
}

void AdsManager::ShowBanners(BannerType bannerType, BannerPosition bannerPosition, BannerPosition mrecPosition) {
  // Review mode, a device short of memory and NONE all end the same way: banners already on screen
  // are taken down, not just left alone.
  if (IsReviewboolEnabled() || !IsDeviceValid() || bannerType == BannerType::NONE) {
    HideBanner();
    HideSqaureBanner();
    return;
  }
  // Choosing one kind also hides the other, so a call replaces the earlier choice instead of
  // adding to it.
  if (bannerType == BannerType::SimpleBanner) {
    ShowBanner(true, bannerPosition);
    HideSqaureBanner();
  } else if (bannerType == BannerType::SqaureBanner) {
    HideBanner();
    ShowSqaureBanner(true, mrecPosition);
  } else {
    // Any remaining type shows both kinds, each at its own position.
    ShowBanner(true, bannerPosition);
    ShowSqaureBanner(true, mrecPosition);
  }
}

void AdsManager::ShowBanner(bool status, BannerPosition adPosition) {
  // Hiding comes first on both networks, so a banner from one does not stay up when the other now
  // serves the request. It also makes a false status a plain hide.
  HideBanner();
  if (!status) return;
  // MAX wins when it has a banner loaded; AdMob is asked only otherwise. With neither loaded, the
  // earlier banner stays hidden and nothing replaces it.
  if (MaxManager* max = maxAds.get(); max && max->IsBannerLoaded()) {
    max->ShowBanner(static_cast<platform::MaxBannerPosition>(ConvertBannerPosition(adPosition, false, true)),
                    UseSimpleBannerFixedPosition, SimpleBannerPosition);
  } else if (AdMobManager* admob = AdmobManager.get(); admob && admob->IsUsingBanner() && admob->IsBannerLoaded()) {
    admob->ShowBanner(static_cast<platform::AdMobAdPosition>(ConvertBannerPosition(adPosition, false, false)),
                      UseSimpleBannerFixedPosition, SimpleBannerPosition);
  }
}

void AdsManager::HideBanner() {
  // No record is kept here of which network's banner is up, so both are told to hide.
  if (MaxManager* max = maxAds.get()) max->HideBanner();
  if (AdMobManager* admob = AdmobManager.get()) admob->HideBanner();
}

void AdsManager::ShowSqaureBanner(bool status, BannerPosition adPosition) {
  // Works as ShowBanner does: hide on both networks, then MAX if loaded, then AdMob, with the
  // square banner's own fixed-position settings.
  HideSqaureBanner();
  if (!status) return;
  if (MaxManager* max = maxAds.get(); max && max->IsSqaureBannerLoaded()) {
    max->ShowSquareBanner(static_cast<platform::MaxBannerPosition>(ConvertBannerPosition(adPosition, true, true)),
                          UseSqaureBannerFixPosition, SqaureBannerPosition);
  } else if (AdMobManager* admob = AdmobManager.get();
             admob && admob->IsUsingSqaureBanner() && admob->IsSqaureBannerLoaded()) {
    admob->ShowSquareBanner(static_cast<platform::AdMobAdPosition>(ConvertBannerPosition(adPosition, true, false)),
                            UseSqaureBannerFixPosition, SqaureBannerPosition);
  }
}

void AdsManager::HideSqaureBanner() {
  if (MaxManager* max = maxAds.get()) max->HideSquareBanner();
  if (AdMobManager* admob = AdmobManager.get()) admob->HideSquareBanner();
}

// --- interstitials -------------------------------------------------------------------------

void AdsManager::ShowIntersitial(std::string_view placement, InterstitialType type, bool _withtimer, bool _resettimer) {
  // The pacing timer holds back only calls that ask for it with _withtimer; the full-screen gate
  // applies to all of them.
  if (!MayShowFullScreen() || (_withtimer && !CanShowAdNow)) return;
  try {
    context_->print().Message(Print::Tag::AdsCall, "Interstitial Placement", placement);
    MaxManager* max = maxAds.get();
    AdMobManager* admob = AdmobManager.get();
    // Mediation tries MAX and falls back to AdMob. Any other type goes directly to AdMob, even
    // when MAX has an ad loaded.
    if (type == InterstitialType::Mediation && max && max->IsInterstitialLoaded()) {
      max->ShowInterstitial(placement);
    } else if (admob && admob->IsInterstitialLoaded()) {
      admob->ShowInterstitial(placement);
    }
  } catch (const std::exception& error) {
    SendShowError("Error On ShowMediationAd: ", error);
    // Returning here keeps a failed show from restarting the pacing countdown.
    return;
  }
  if (_resettimer) ResetAdTimer();
}

void AdsManager::ShowOnlyMaxInterstitialForApplicationPauseAD(std::string_view placement) {
  if (!MayShowFullScreen()) return;
  try {
    context_->print().Message(Print::Tag::AdsCall, "Interstitial Placement", placement);
    // MAX alone is tried, without the AdMob fallback, and the pacing timer is neither checked nor
    // reset.
    if (MaxManager* max = maxAds.get(); max && max->IsInterstitialLoaded()) max->ShowInterstitial(placement);
  } catch (const std::exception& error) {
    SendShowError("Error On ShowMediationAd: ", error);
  }
}

bool AdsManager::IsInterstitialLoaded() const {
  const AdMobManager* admob = AdmobManager.get();
  const MaxManager* max = maxAds.get();
  // True when either network has one, so a true result does not say which network would serve the
  // ad.
  return (admob && admob->IsInterstitialLoaded()) || (max && max->IsInterstitialLoaded());
}

// --- rewarded ------------------------------------------------------------------------------

void AdsManager::ShowRewardedVideo(std::string_view Placement, RewardCallBack rewardCallBack) {
  // A refusal at the gate is silent; the toast below appears only when the gate was passed and
  // neither network has a video.
  if (!MayShowFullScreen()) return;
  try {
    context_->print().Message(Print::Tag::AdsCall, "Video Placement", Placement);
    MaxManager* max = maxAds.get();
    AdMobManager* admob = AdmobManager.get();
    if (max && max->IsVideoLoaded()) {
      // The callback is moved into the one branch that runs, so exactly one manager receives it.
      max->ShowRewardedAd(Placement, std::move(rewardCallBack));
    } else if (admob && admob->IsVideoLoaded()) {
      admob->ShowRewardBasedVideo(Placement, std::move(rewardCallBack));
    } else {
      sDKManager->ShowToast("No Video Available");
    }
  } catch (const std::exception& error) {
    SendShowError("Error On ShowRewardedVideo: ", error);
  }
}

void AdsManager::ShowOnlyMaxRewardedVideoForApplicationPauseAD(std::string_view Placement,
                                                               RewardCallBack rewardCallBack) {
  if (!MayShowFullScreen()) return;
  try {
    context_->print().Message(Print::Tag::AdsCall, "Video Placement", Placement);
    // With no MAX video loaded the call ends quietly: no toast, no AdMob fallback, and the reward
    // callback is not called here.
    if (MaxManager* max = maxAds.get(); max && max->IsVideoLoaded()) {
      max->ShowRewardedAd(Placement, std::move(rewardCallBack));
    }
  } catch (const std::exception& error) {
    SendShowError("Error On ShowRewardedVideo: ", error);
  }
}

bool AdsManager::IsVideoLoaded() const {
  const AdMobManager* admob = AdmobManager.get();
  const MaxManager* max = maxAds.get();
  return (admob && admob->IsVideoLoaded()) || (max && max->IsVideoLoaded());
}

void AdsManager::ShowRewardedInterstitial(std::string_view Placement, RewardCallBack rewardCallBack) {
  if (!MayShowFullScreen()) return;
  try {
    context_->print().Message(Print::Tag::AdsCall, "RewardedInterstitial Placement", Placement);
    // This format is served by AdMob alone. The loaded check includes the null check for
    // AdmobManager, so it must stay in front of the call.
    if (IsRewardedInterstitialLoaded()) AdmobManager->ShowRewardedInterstitial(Placement, std::move(rewardCallBack));
  } catch (const std::exception& error) {
    SendShowError("Error On ShowRewardedInterstitial: ", error);
  }
}

bool AdsManager::IsRewardedInterstitialLoaded() const {
  const AdMobManager* admob = AdmobManager.get();
  return admob && admob->IsRewardedInterstitialLoaded();
}

}  // namespace KestrowMediation
