// Starts the AdMob kit and forwards every format operation to its adapter when that format is
// in use: a format not in use does nothing and reports itself not loaded. On the kit's
// completion it requests the splash interstitial and, half a second later, the app-open ad; the
// other formats wait for AdsManager's start-up strategy.
#pragma once

#include <string>
#include <string_view>

#include "platform/math/Math.h"
#include "platform/object/Component.h"
#include "platform/services/AdMobKit.h"
#include "services/AdLifeline.h"
#include "services/AdsTypes.h"

namespace KestrowMediation {

class AdmobAppOpenScript;
class AdmobBannerScript;
class AdmobSqaureBannerScript;
class AdmobIntersititialScript;
class AdmobRewardedVideoScript;
class AdmobRewardedInterstitialScript;
class SDKManager;
class ServicesContext;

class AdMobManager final : public platform::Component {
 public:
  platform::Ref<AdmobAppOpenScript> appOpenScript;
  platform::Ref<AdmobBannerScript> bannerScript;
  platform::Ref<AdmobSqaureBannerScript> sqaureBannerScript;
  platform::Ref<AdmobIntersititialScript> intersititialScript;
  platform::Ref<AdmobIntersititialScript> splashInterstitialScript;
  platform::Ref<AdmobRewardedVideoScript> rewardedVideoScript;
  platform::Ref<AdmobRewardedInterstitialScript> rewardedInterstitialScript;
  std::string AdmobAppId;
  platform::Ref<SDKManager> sDKManager;  // for the stored testing mode

  void InitializeAdmob();
  void SetAdIDs();

  void LoadOpenAd();
  void LoadBanner(BannerSize _bs);
  void LoadSqaureBanners();
  void RequestInterstitial();
  void RequestRewardBasedVideo();
  void LoadRewardedInterstitial();

  void ShowOpenAd();
  void ShowBanner(platform::AdMobAdPosition adPosition, bool usefixedposition, platform::Vec2 fixedposition);
  void ShowSquareBanner(platform::AdMobAdPosition adPosition, bool usefixedposition, platform::Vec2 fixedposition);
  void ShowInterstitial(std::string_view placement);
  void ShowSplashInterstitial(std::string_view placement);
  void ShowRewardBasedVideo(std::string_view placement, RewardCallBack _action);
  void ShowRewardedInterstitial(std::string_view placement, RewardCallBack _action);
  void HideBanner();
  void HideSquareBanner();

  bool IsBannerLoaded() const;
  bool IsSqaureBannerLoaded() const;
  bool IsInterstitialLoaded() const;
  bool IsSplashInterstitialLoaded() const;
  bool IsVideoLoaded() const;
  bool IsRewardedInterstitialLoaded() const;
  bool IsAppOpenLoaded() const;

  bool IsAnyBannerCallBackReceived() const;
  bool IsAnySqaureBannerCallBackReceived() const;
  bool IsAnyInterstitialCallBackReceived() const;
  bool IsAnyRewardedVideoCallBackReceived() const;
  bool IsAnyRewardedInterstitialCallBackReceived() const;

  bool IsUsingBanner() const;
  bool IsUsingSqaureBanner() const;
  bool IsUsingInterstitial() const;
  bool IsUsingSplashInterstitial() const;
  bool IsUsingRewardedVideo() const;
  bool IsUsingRewardedIntersitial() const;
  bool IsUsingAppOpen() const;

 protected:
  void Awake() override;

 private:
  void OnInitializationComplete();
  platform::Routine LoadOpenAdLater();

  ServicesContext* context_ = nullptr;
  std::unique_ptr<AdLifeline> lifeline_;
};

}  // namespace KestrowMediation
