// What start-up and the analytics fan-out ask of the package's ads side: the ads facade
// (AdsManager), the network managers (AdMobManager, MaxManager) and the unsolicited-interstitial
// timer (RandomAdsScript). The ads components implement it and register it with
// ServicesContext::SetAdsSide; without one, these steps are skipped.
#pragma once

namespace KestrowMediation {

class AdsSide {
 public:
  virtual ~AdsSide() = default;

  virtual void StartLoadingAds() = 0;                                  // AdsManager: the start-up loading strategy
  virtual void InitializeAdmob() = 0;                                  // AdMobManager
  virtual bool IsDeviceAbove2GB() const = 0;                           // AdsManager
  virtual void InitializeMaxMediation() = 0;                           // MaxManager
  virtual void ResetTimerOnStartAdTime() = 0;                          // AdsManager: arms the interstitial pacing timer
  virtual void ShowSplashAd(int sessionNumber, bool serverValue) = 0;  // AdsManager
  virtual void ArmRandomAds(double period) = 0;  // RandomAdsScript: ShowAdsAfter = tempTime = period
  virtual void SetMaxVerbose(bool verbose) = 0;  // MaxManager
  virtual void SetMaxConsent(bool hasUserConsent, bool doNotSell) = 0;  // MaxManager
};

}  // namespace KestrowMediation
