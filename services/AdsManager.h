// The network-independent ad decisions between the game facade and the two network managers:
// whether any ad may be shown now (review mode, device memory, one full-screen ad at a time, the
// interstitial pacing timer), which network serves a request, where banners go, the splash ad at
// launch, and the one-after-another requests of every format's first ad after start-up. It is
// the package's ads side for start-up (AdsSide) and lives on the persistent object.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Math.h"
#include "platform/object/Component.h"
#include "services/AdsSide.h"
#include "services/AdsTypes.h"

namespace KestrowMediation {

class AdMobManager;
class MaxManager;
class RandomAdsScript;
class SDKManager;
class ServicesContext;

class AdsManager final : public platform::Component, public AdsSide {
 public:
  // --- the run's: the current world's (services/AdsRunState.h) -------------------------------
  // The launch step is over (splash ad shown or skipped): half of the facade's start predicate.
  static bool& IsSplashAdShown();
  // A full-screen ad is on screen: the single lock against two at once. Main thread only.
  static bool& IsAdShowing();
  // The format adapters take the lock just before a show and release it one second after the
  // ad closed or failed to open (a rewarded ad that paid is still on screen until it closes).
  // A release still pending when a later show took the lock
  // leaves that show's lock alone (a network's second report would otherwise free it early).
  static void TakeAdShowingLock();
  static std::function<void()> AdShowingLockRelease();

  // --- scene-set references and values (the values start from the services settings) --------
  platform::Ref<SDKManager> sDKManager;
  platform::Ref<MaxManager> maxAds;
  platform::Ref<AdMobManager> AdmobManager;
  platform::Ref<RandomAdsScript> randomAds;
  bool DeviceAbove2GB = true;
  std::vector<KestrowMediation::AdsLoadingOrder> AdsLoadingOrder;
  int AdRequestTimeOutValue = 0;
  BannerSize SimpleBannerSize = BannerSize::Adaptive;
  bool UseSimpleBannerFixedPosition = false;
  platform::Vec2 SimpleBannerPosition{0, 0};
  bool UseSqaureBannerFixPosition = false;
  platform::Vec2 SqaureBannerPosition{0, 0};

  // --- interstitial pacing ------------------------------------------------------------------
  double AdTimeExtra = 0;  // seconds left until a timed interstitial may be shown
  bool CanShowAdNow = false;
  double AdTimeExtraForUse() const { return AdTimeExtra; }

  bool IsDeviceValid() const;
  bool IsDeviceAbove2GB() const override;
  bool IsReviewboolEnabled() const;

  // --- start-up (AdsSide) ---------------------------------------------------------------------
  void StartLoadingAds() override;
  void InitializeAdmob() override;
  void InitializeMaxMediation() override;
  void ResetTimerOnStartAdTime() override;
  void ShowSplashAd(int sessionnumber, bool serverValue) override;
  void ArmRandomAds(double period) override;
  void SetMaxVerbose(bool verbose) override;
  void SetMaxConsent(bool hasUserConsent, bool doNotSell) override;

  void SplashAdIsShown() { IsSplashAdShown() = true; }
  bool IsSplashInterstitialLoaded() const;
  void ShowAppOpen();
  bool IsAppOpenLoaded() const;

  // --- banners --------------------------------------------------------------------------------
  void ShowBanners(BannerType bannerType, BannerPosition bannerPosition, BannerPosition mrecPosition);
  void ShowBanner(bool status, BannerPosition adPosition);
  void HideBanner();
  void ShowSqaureBanner(bool status, BannerPosition adPosition);
  void HideSqaureBanner();
  static int ConvertBannerPosition(BannerPosition bannerPosition, bool IsSqaureBanner, bool IsMediationBanners);

  // --- full-screen ads ------------------------------------------------------------------------
  void ShowIntersitial(std::string_view placement, InterstitialType type, bool _withtimer, bool _resettimer);
  void ShowOnlyMaxInterstitialForApplicationPauseAD(std::string_view placement);
  bool IsInterstitialLoaded() const;
  void ShowRewardedVideo(std::string_view Placement, RewardCallBack rewardCallBack);
  void ShowOnlyMaxRewardedVideoForApplicationPauseAD(std::string_view Placement, RewardCallBack rewardCallBack);
  bool IsVideoLoaded() const;
  void ShowRewardedInterstitial(std::string_view Placement, RewardCallBack rewardCallBack);
  bool IsRewardedInterstitialLoaded() const;

  void ResetAdTimer();
  void StartRequestTimeOut(std::string timerName, int _time, std::function<void()> FinishedCallBack);

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  platform::Routine WaitForNetworksThenLoad();
  platform::Routine StartRequestingAds();
  platform::Routine RequestFirstAd(KestrowMediation::AdsLoadingOrder entry);
  platform::Routine SplashAdStep(int sessionnumber, bool serverValue);
  bool MayShowFullScreen() const;
  void SendShowError(std::string_view prefix, const std::exception& error) const;

  ServicesContext* context_ = nullptr;
};

}  // namespace KestrowMediation
