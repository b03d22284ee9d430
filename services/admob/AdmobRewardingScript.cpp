/*
 * Shows ads that pay a reward and delivers that reward to the caller of Show. The kit's reward
 * notification is posted to OnRewarded, which waits before GiveReward pays out through the stored
 * callback. Closing runs separately from this: it loads the next ad and frees the one-ad lock
 * without touching the callback.
 */
#include "services/admob/AdmobRewardingScript.h"

#include "services/AdsManager.h"
#include "services/AnalyticsManager.h"
#include "services/RewardPayout.h"
#include "services/ServicesContext.h"

namespace KestrowMediation {

void AdmobRewardingScript::Show(std::string_view _placment, RewardCallBack _action) {
  if (!HoldsAd()) return;
  if (!IsLoaded() || AdsManager::IsAdShowing()) {
    if (texts_.logRefusedShow) print().Message(Print::Tag::AdsCall, adName, " is not ready");
    return;
  }
  AdsManager::TakeAdShowingLock();
  SetPlacement(_placment);
  // Removes a callback left by an earlier show that never earned its reward; otherwise this reward
  // would run both.
  rewardCallBack_.Clear();
  rewardCallBack_.Subscribe(std::move(_action));
  print().Message(Print::Tag::AdsCall, adName, "True");
  ad().Show([post = OnMainThread(), this](const platform::AdReward& reward) {
    post([this, reward] { OnRewarded(reward); });
  });
}

void AdmobRewardingScript::OnRewarded(const platform::AdReward& reward) {
  // With the 0.5 second delay, a reward reported at game time 10.0 is paid at about 10.5, whether
  // or not the ad has closed by then.
  print().Message(Print::Tag::AdsServerCallBack, adName, " Rewarded event received for ", reward.amount, reward.type);
  // The ad stays on screen after its reward; the lock is released when it closes.
  Later(0.5f, [this] { GiveReward(); });
}

void AdmobRewardingScript::GiveReward() {
  // The prefix goes into the error event if the game's callback throws.
  PayRewardOnce(rewardCallBack_, context().analytics(), texts_.giveRewardError);
}

void AdmobRewardingScript::OnLoaded() { print().Message(Print::Tag::AdsServerCallBack, adName, texts_.loaded); }

void AdmobRewardingScript::OnLoadFailed(const platform::AdError& error) {
  print().Message(Print::Tag::AdsServerCallBack, adName, " FailedToLoad event received with message", error.message,
                  "Response", error.responseInfo, "Code", error.code);
}

void AdmobRewardingScript::OnClosed() {
  // Load destroys the closed ad but leaves rewardCallBack_ alone, so a payout still waiting on its
  // delay keeps its listener.
  Load();
  print().Message(Print::Tag::AdsServerCallBack, adName, " Closed event received");
  DisableAdsShowingBool();
}

// No reward is paid here; the callback stays subscribed until the next Show clears it.
void AdmobRewardingScript::OnOpenFailed(const platform::AdError& error) {
  Load();
  print().Message(Print::Tag::AdsServerCallBack, adName, texts_.openFailed);
  DisableAdsShowingBool();
}

}  // namespace KestrowMediation
