// The unsolicited interstitial: every RandomsAdsTimer seconds of game time (remote value; -1, or
// anything but a positive period, switches it off) a loading notice shows for two real seconds and
// the facade is asked for an interstitial without the pacing timer, which it re-arms. Armed once
// start-up is over.
#pragma once

#include "platform/object/Component.h"

namespace KestrowMediation {

class SDKManager;

class RandomAdsScript final : public platform::Component {
 public:
  // While true the countdown re-arms without showing an ad; cleared when first activated.
  // The current world's (services/AdsRunState.h).
  static bool& DontShowRandomAd();

  platform::Ref<SDKManager> sDKManager;
  platform::Ref<platform::GameObject> LoadingImage;
  double ShowAdsAfter = 0;
  double tempTime = 0;
  bool StartTimer = false;

  // Arms the countdown with the remote period.
  void StartTimerFunction();
  void Arm(double period);

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  platform::Routine ShowRandomAd();
  void ShowLoadingImage(bool shown) const;

  bool activated_ = false;
};

}  // namespace KestrowMediation
