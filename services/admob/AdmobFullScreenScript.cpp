/*
 * Carries a full-screen ad from request to close for the formats derived from it. Load sends a
 * request whose answer is posted to OnLoadAnswer, which either schedules a retry or stores and
 * subscribes the ad, then calls the format's handler. Show itself belongs to the formats, which
 * reach the stored ad through ad().
 */
#include "services/admob/AdmobFullScreenScript.h"

#include "services/ServicesContext.h"

namespace KestrowMediation {

void AdmobFullScreenScript::Load() {
  if (!AdmobIsInitialized()) return;
  Destroy();
  kit().LoadAd(format_, ADID,
               [post = OnMainThread(), this](std::shared_ptr<platform::AdMobFullScreenAd> ad,
                                             std::optional<platform::AdError> error) {
                 post([this, ad = std::move(ad), error = std::move(error)] { OnLoadAnswer(ad, error); });
               });
}

bool AdmobFullScreenScript::IsLoaded() const { return ad_ && ad_->CanShowAd(); }

void AdmobFullScreenScript::Destroy() {
  if (!ad_) return;
  ad_->Destroy();
  ad_.reset();
}

void AdmobFullScreenScript::OnLoadAnswer(std::shared_ptr<platform::AdMobFullScreenAd> ad,
                                         const std::optional<platform::AdError>& error) {
  callbackreceived = true;
  // An answer without an ad counts as a failure even when it has no error; the handler then gets a
  // default AdError. The retry is counted first, so retryAttempt() in OnLoadFailed already
  // includes this failure.
  if (error || !ad) {
    RetryLoad();
    OnLoadFailed(error.value_or(platform::AdError{}));
    return;
  }
  Destroy();  // two requests in flight (a timed-out one answering late): the newest answer is kept
  ad_ = std::move(ad);
  Subscribe(*ad_);
  OnLoaded();
}

void AdmobFullScreenScript::Subscribe(platform::AdMobFullScreenAd& ad) {
  const AdLifeline::Poster post = OnMainThread();
  // The paid handler shares ownership of the placement text and reads it when the payment arrives,
  // so it reports the placement set by the latest show and stays valid without the adapter.
  ad.SetEvents({
      .OnAdFullScreenContentFailed =
          [post, this](const platform::AdError& error) { post([this, error] { OnOpenFailed(error); }); },
      .OnAdFullScreenContentOpened = {},
      .OnAdFullScreenContentClosed = [post, this] { post([this] { OnClosed(); }); },
      .OnAdPaid = [analytics = &context().analytics(), report = report_, id = ADID, placement = placement_](
                      const platform::AdValue& value) { report(*analytics, value, id, placement->Get()); },
  });
}

}  // namespace KestrowMediation
