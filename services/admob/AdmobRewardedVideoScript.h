// AdMob's rewarded format: the family's reference member.
#pragma once

#include "services/admob/AdmobRewardingScript.h"

namespace KestrowMediation {

class AdmobRewardedVideoScript final : public AdmobRewardingScript {
 public:
  AdmobRewardedVideoScript();

  platform::Event<>& RewardedVideoCallBack = rewardCallBack_;
  int rewardedRetryAttempt() const { return retryAttempt(); }
};

}  // namespace KestrowMediation
