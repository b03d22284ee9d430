/*
 * Drives one banner view from creation to destruction. Load replaces the view, wires its events
 * and requests an ad; the answers come back through the main thread to OnLoaded or OnLoadFailed,
 * and a failure schedules another Load. Show and Hide work on the current view and keep the
 * format's showing flag in step with it.
 */
#include "services/admob/AdmobBannerViewScript.h"

#include <exception>

#include "services/AnalyticsManager.h"
#include "services/ServicesContext.h"

namespace KestrowMediation {

void AdmobBannerViewScript::Load() {
  if (!AdmobIsInitialized()) return;
  // The old view goes first, which also clears the showing flag, so a reload takes a visible
  // banner off the screen until the next Show.
  Destroy();
  view_ = kit().CreateBannerView(ADID, size(), traits_.createdAt);
  const AdLifeline::Poster post = OnMainThread();
  // Load answers are posted because their handlers change members. The paid handler captures the
  // analytics pointer, report function and unit id instead of this, so it reads no adapter state.
  view_->SetEvents({
      .OnBannerAdLoaded = [post, this] { post([this] { OnLoaded(); }); },
      .OnBannerAdLoadFailed = [post,
                               this](const platform::AdError& error) { post([this, error] { OnLoadFailed(error); }); },
      .OnAdPaid = [analytics = &context().analytics(), report = traits_.report,
                   id = ADID](const platform::AdValue& value) { report(*analytics, value, id); },
  });
  view_->LoadAd();
  view_->Hide();
}

void AdmobBannerViewScript::Destroy() {
  // Cleared before the view check, so the flag ends false even when there is no view.
  SetShowing(false);
  if (!view_) return;
  view_->Destroy();
  view_.reset();
}

void AdmobBannerViewScript::OnLoaded() {
  print().Message(Print::Tag::AdsServerCallBack, adName, " Loaded event received");
  callbackreceived = true;
  SetShowing(false);
  // The answer is posted, so the view may have been destroyed before this runs.
  if (view_) view_->Hide();
}

void AdmobBannerViewScript::OnLoadFailed(const platform::AdError& error) {
  callbackreceived = true;
  RetryLoad();
  print().Message(Print::Tag::AdsServerCallBack, adName, " Failed To Load", error.message, "Response",
                  error.responseInfo, "Code", error.code);
}

void AdmobBannerViewScript::Show(platform::AdMobAdPosition adPosition, bool usefixedposition,
                                 platform::Vec2 fixedposition) {
  if (!view_) return;
  // A second Show is refused along with its new position; to move a banner, hide it and show it
  // again.
  if (Showing()) {
    print().Message(Print::Tag::AdsCall, adName, " is not ready");
    return;
  }
  try {
    SetShowing(true);
    adposition = adPosition;
    if (usefixedposition) {
      // The cast cuts off fractions: (10.9, 20.2) becomes (10, 20).
      view_->SetPosition(static_cast<int>(fixedposition.x), static_cast<int>(fixedposition.y));
    } else {
      view_->SetPosition(adPosition);
    }
    view_->Show();
    print().Message(Print::Tag::AdsCall, adName, ShowLogFlag(), "Position", platform::NameOf(adPosition));
  } catch (const std::exception& error) {
    ReportError(traits_.showError, error);
  }
}

void AdmobBannerViewScript::Hide() {
  if (!view_ || !Showing()) return;
  try {
    SetShowing(false);
    view_->Hide();
  } catch (const std::exception& error) {
    ReportError(traits_.hideError, error);
  }
}

void AdmobBannerViewScript::ReportError(std::string_view prefix, const std::exception& error) const {
  context().analytics().SendErrorsEvent(std::string(prefix) + error.what());
}

}  // namespace KestrowMediation
