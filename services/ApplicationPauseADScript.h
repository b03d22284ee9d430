// The ad shown when the player comes back to the app from the background, first matching rule:
// a resume reward ad (MAX rewarded or AdMob rewarded interstitial, behind a two-second notice,
// paced by the remote RewardedInterTimer), a MAX interstitial, the AdMob splash interstitial, or
// an app-open ad. Nothing while a full-screen ad is on screen.
#pragma once

#include "platform/object/Component.h"

namespace KestrowMediation {

class AdsManager;
class SDKManager;

class ApplicationPauseADScript final : public platform::Component {
 public:
  platform::Ref<SDKManager> sDKManager;
  platform::Ref<AdsManager> adsManager;
  platform::Ref<platform::GameObject> BeforeRIPanel;
  platform::Ref<platform::GameObject> AfterRIPanel;
  double RITimer = 0;  // seconds until the next resume reward ad may be offered
  bool CanShowRI = false;

  void RIReward();
  void ResetAdTimer();

 protected:
  void Update() override;
  void OnApplicationPause(bool paused) override;

 private:
  bool ResumeAdsAllowed() const;
  bool MaxVideoLoaded() const;
  bool MaxInterstitialLoaded() const;
  platform::Routine ShowResumeRewardAd();
  platform::Routine ShowPanelFor(platform::Ref<platform::GameObject> panel, float gameSeconds);
};

}  // namespace KestrowMediation
