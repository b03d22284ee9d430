// MAX's rewarded unit: a show takes the game's callback as the only listener of the reward
// event; it runs on the main thread half a second of game time after the kit reported the
// reward, at most once per show.
#pragma once

#include <string_view>

#include "platform/core/Event.h"
#include "services/AdsTypes.h"
#include "services/max/MaxFullScreenScript.h"

namespace KestrowMediation {

class MaxRewardedVideoScript final : public MaxFullScreenScript {
 public:
  MaxRewardedVideoScript();

  platform::Event<> RewardedVideoCallBack;

  void Show(std::string_view _placment, RewardCallBack _action);
  void GiveReward();
  int rewardedRetryAttempt() const { return retryAttempt_; }

 private:
  void SubscribeEvents() override;
  void UnsubscribeEvents() override;
  void KitLoad() override;
  bool KitIsReady() const override;
  void KitShow() override;
  void OnRewardReceived();
};

}  // namespace KestrowMediation
