// AdMob's rewarded interstitial: the rewarded cycle, with silent show refusals and its own texts.
#pragma once

#include "services/admob/AdmobRewardingScript.h"

namespace KestrowMediation {

class AdmobRewardedInterstitialScript final : public AdmobRewardingScript {
 public:
  AdmobRewardedInterstitialScript();

  platform::Event<>& RewardedIntersititialCallBack = rewardCallBack_;
  int rewardedRetryAttempt() const { return retryAttempt(); }
};

}  // namespace KestrowMediation
