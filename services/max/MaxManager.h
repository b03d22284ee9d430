// Starts the MAX mediation kit and forwards every format operation to its adapter when that
// format is in use. When MAX reports it started, each adapter in use subscribes to its format's
// events; no ad is loaded then: AdsManager's start-up strategy issues the first loads.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/math/Math.h"
#include "platform/object/Component.h"
#include "platform/services/AdMaxKit.h"
#include "services/AdLifeline.h"
#include "services/AdsTypes.h"

namespace KestrowMediation {

class MaxBannerScript;
class MaxSqaureBannerScript;
class MaxIntersititialScript;
class MaxRewardedVideoScript;
class SDKManager;
class ServicesContext;

class MaxManager final : public platform::Component {
 public:
  std::string MaxSdkKey;
  platform::Ref<MaxBannerScript> maxBannerScript;
  platform::Ref<MaxSqaureBannerScript> maxSqaureBannerScript;
  platform::Ref<MaxIntersititialScript> maxIntersititialScript;
  platform::Ref<MaxRewardedVideoScript> maxRewardedVideoScript;
  platform::Ref<platform::GameObject> MaxDebuggerCanvas;
  bool ShowMaxDebugger = false;
  platform::Ref<SDKManager> sDKManager;  // for the stored testing mode

  void InitializeMaxMediation();
  std::string GetAndroidAdvertiserId();
  void OpenMaxDebbuger();
  void SetVerbose(bool verbose);
  void SetConsent(bool hasUserConsent, bool doNotSell);

  void LoadBanner(BannerSize _bs);
  void LoadMRecAds();
  void LoadInterstitial();
  void LoadRewardedAd();

  void ShowBanner(platform::MaxBannerPosition bannerPosition, bool usefixedposition, platform::Vec2 fixedposition);
  void ShowSquareBanner(platform::MaxBannerPosition MrecPosition, bool usefixedposition, platform::Vec2 fixedposition);
  void ShowInterstitial(std::string_view placement);
  void ShowRewardedAd(std::string_view placement, RewardCallBack _action);
  void HideBanner();
  void HideSquareBanner();

  bool IsBannerLoaded() const;
  bool IsSqaureBannerLoaded() const;
  bool IsInterstitialLoaded() const;
  bool IsVideoLoaded() const;

  bool IsAnyBannerCallBackReceived() const;
  bool IsAnySqaureBannerCallBackReceived() const;
  bool IsAnyInterstitialCallBackReceived() const;
  bool IsAnyRewardedVideoCallBackReceived() const;

  bool IsUsingBanner() const;
  bool IsUsingSqaureBanner() const;
  bool IsUsingInterstitial() const;
  bool IsUsingRewardedVideo() const;

 protected:
  void Awake() override;

 private:
  void OnSdkInitialized();
  bool Started() const;

  ServicesContext* context_ = nullptr;
  std::unique_ptr<AdLifeline> lifeline_;
};

}  // namespace KestrowMediation
