/*
 * Runs the shared cycle of MAX full-screen ads: load, show, then load again. The handlers built
 * here post their work to the main thread, so the retry count and the received flag change there,
 * while the revenue handler reports directly from the kit's call. A failed load schedules its own
 * retry, and a hidden ad or a failed display starts the next load.
 */
#include "services/max/MaxFullScreenScript.h"

#include "services/AdTiming.h"
#include "services/AdsManager.h"
#include "services/ServicesContext.h"

namespace KestrowMediation {

void MaxFullScreenScript::Load() {
  // A load asked for before MAX has started is dropped, not queued, so it has to be issued again.
  if (MaxMediationIsInitialized()) KitLoad();
}

bool MaxFullScreenScript::IsReady() const { return KitIsReady(); }

void MaxFullScreenScript::ShowUnit(std::string_view placement) {
  // The lock and the placement are set before the kit's show, so events raised during it find both
  // in place.
  AdsManager::TakeAdShowingLock();
  placement_->Set(placement);
  KitShow();
}

platform::MaxFullScreenEvents MaxFullScreenScript::Events() {
  const AdLifeline::Poster post = OnMainThread();
  // The revenue handler bypasses the poster, so it captures the shared placement instead of this
  // object.
  return {
      .OnAdLoadedEvent = [post, this](const std::string&, const platform::MaxAdInfo&) { post([this] { OnLoaded(); }); },
      .OnAdLoadFailedEvent = [post, this](
                                 const std::string&,
                                 const platform::MaxErrorInfo& error) { post([this, error] { OnLoadFailed(error); }); },
      .OnAdDisplayedEvent = {},
      .OnAdDisplayFailedEvent = [post, this](
                                    const std::string&, const platform::MaxErrorInfo& error,
                                    const platform::MaxAdInfo&) { post([this, error] { OnDisplayFailed(error); }); },
      .OnAdHiddenEvent = [post, this](const std::string&, const platform::MaxAdInfo&) { post([this] { OnHidden(); }); },
      .OnAdRevenuePaidEvent = [analytics = &context().analytics(), report = traits_.report, placement = placement_](
                                  const std::string&,
                                  const platform::MaxAdInfo& adInfo) { report(*analytics, adInfo, placement->Get()); },
      .OnAdReceivedRewardEvent = {},
  };
}

void MaxFullScreenScript::OnLoaded() {
  callbackreceived = true;
  print().Message(Print::Tag::AdsServerCallBack, adName, " loaded");
  retryAttempt_ = 0;
}

void MaxFullScreenScript::OnLoadFailed(const platform::MaxErrorInfo& error) {
  callbackreceived = true;
  // Raised before the delay is computed, so the first failure asks for the delay of attempt 1.
  ++retryAttempt_;
  print().Message(Print::Tag::AdsServerCallBack, adName, " failed to load with error code",
                  platform::NameOf(error.code));
  Later(RetryDelaySeconds(retryAttempt_), [this] { Load(); });
}

void MaxFullScreenScript::OnHidden() {
  print().Message(Print::Tag::AdsServerCallBack, adName, " dismissed");
  Load();
  DisableAdsShowingBool();
}

void MaxFullScreenScript::OnDisplayFailed(const platform::MaxErrorInfo& error) {
  print().Message(Print::Tag::AdsServerCallBack, adName, traits_.displayFailed, platform::NameOf(error.code));
  DisableAdsShowingBool();
  Load();
}

}  // namespace KestrowMediation
