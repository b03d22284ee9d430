// The AdMob formats that pay a reward (rewarded and rewarded interstitial): a show takes the
// game's callback as the only listener of the reward event, and the callback runs on the main
// thread half a second of game time after the kit reported the reward, at most once per show.
#pragma once

#include <string_view>

#include "platform/core/Event.h"
#include "services/AdsTypes.h"
#include "services/admob/AdmobFullScreenScript.h"

namespace KestrowMediation {

class AdmobRewardingScript : public AdmobFullScreenScript {
 public:
  void Show(std::string_view _placment, RewardCallBack _action);
  void GiveReward();

 protected:
  struct Texts {
    std::string_view loaded;           // after adName, on a filled load
    std::string_view openFailed;       // after adName, when the ad fails to open
    std::string_view giveRewardError;  // error event prefix when the game's callback throws
    bool logRefusedShow;               // "is not ready" when a show is refused
  };

  AdmobRewardingScript(platform::AdKitFormat format, RevenueReport report, Texts texts)
      : AdmobFullScreenScript(format, report), texts_(texts) {}

  platform::Event<> rewardCallBack_;

 private:
  void OnLoaded() override;
  void OnLoadFailed(const platform::AdError& error) override;
  void OnClosed() override;
  void OnOpenFailed(const platform::AdError& error) override;
  void OnRewarded(const platform::AdReward& reward);

  const Texts texts_;
};

}  // namespace KestrowMediation
