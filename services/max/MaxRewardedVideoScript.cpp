/*
 * Binds the shared full-screen cycle to the kit's rewarded calls and adds the payout. Show
 * installs the game's callback, the kit's reward event is posted to the main thread, and a delayed
 * GiveReward then pays that callback through PayRewardOnce.
 */
#include "services/max/MaxRewardedVideoScript.h"

#include "services/AnalyticsManager.h"
#include "services/RewardPayout.h"
#include "services/ServicesContext.h"

namespace KestrowMediation {

namespace {

void Report(const AnalyticsManager& analytics, const platform::MaxAdInfo& adInfo, const std::string& placement) {
  analytics.RewardedMaxEvent(adInfo, placement);
}

}  // namespace

MaxRewardedVideoScript::MaxRewardedVideoScript()
    : MaxFullScreenScript({.displayFailed = " failed to display with error code", .report = &Report}) {}

void MaxRewardedVideoScript::Show(std::string_view _placment, RewardCallBack _action) {
  // When no ad is ready, the new callback is dropped and the earlier one stays installed.
  if (!IsReady()) return;
  print().Message(Print::Tag::AdsCall, adName, " is", "True");
  // Cleared first, so a listener left from an earlier show is not paid for this one.
  RewardedVideoCallBack.Clear();
  RewardedVideoCallBack.Subscribe(std::move(_action));
  ShowUnit(_placment);
}

void MaxRewardedVideoScript::OnRewardReceived() {
  print().Message(Print::Tag::AdsServerCallBack, adName, " received reward");
  // The ad stays on screen after its reward; the lock is released when it is hidden.
  Later(0.5f, [this] { GiveReward(); });
}

void MaxRewardedVideoScript::GiveReward() {
  PayRewardOnce(RewardedVideoCallBack, context().analytics(), "GiveReward_Max : ");
}

void MaxRewardedVideoScript::SubscribeEvents() {
  // Takes the shared handlers and fills in the reward, which Events() leaves empty.
  platform::MaxFullScreenEvents events = Events();
  events.OnAdReceivedRewardEvent = [post = OnMainThread(), this](const std::string&, const platform::AdReward&,
                                                                 const platform::MaxAdInfo&) {
    // The kit's AdReward is not passed on; the callback learns only that a reward was earned.
    post([this] { OnRewardReceived(); });
  };
  kit().SetRewardedEvents(std::move(events));
}

void MaxRewardedVideoScript::UnsubscribeEvents() { kit().SetRewardedEvents({}); }
void MaxRewardedVideoScript::KitLoad() { kit().LoadRewardedAd(ADID); }
bool MaxRewardedVideoScript::KitIsReady() const { return kit().IsRewardedAdReady(ADID); }
void MaxRewardedVideoScript::KitShow() { kit().ShowRewardedAd(ADID); }

}  // namespace KestrowMediation
