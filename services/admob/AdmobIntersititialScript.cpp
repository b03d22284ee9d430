/*
 * Shows an interstitial under a placement name and requests the next one when it closes or fails
 * to open. Show takes the one-ad lock and OnClosed gives it back, so each successful start must
 * end in one of those two notifications.
 */
#include "services/admob/AdmobIntersititialScript.h"

#include "services/AdsManager.h"
#include "services/AnalyticsManager.h"
#include "services/ServicesContext.h"

namespace KestrowMediation {

namespace {

void Report(const AnalyticsManager& analytics, const platform::AdValue& value, const std::string& id,
            const std::string& placement) {
  analytics.InterstitialAdmobEvent(value, id, placement);
}

}  // namespace

AdmobIntersititialScript::AdmobIntersititialScript()
    : AdmobFullScreenScript(platform::AdKitFormat::Interstitial, &Report) {}

void AdmobIntersititialScript::Show(std::string_view _placement) {
  // With no ad held the call is dropped without a log line; the message below is for an ad that is
  // held but cannot be shown now.
  if (!HoldsAd()) return;
  if (!IsLoaded() || AdsManager::IsAdShowing()) {
    print().Message(Print::Tag::AdsCall, adName, " is not ready");
    return;
  }
  AdsManager::TakeAdShowingLock();
  // Set before the ad opens, so a payment reported during this show carries its placement.
  SetPlacement(_placement);
  print().Message(Print::Tag::AdsCall, adName, "True");
  ad().Show({});
}

void AdmobIntersititialScript::OnLoaded() {
  print().Message(Print::Tag::AdsServerCallBack, adName, " Loaded event received");
}

void AdmobIntersititialScript::OnLoadFailed(const platform::AdError& error) {
  print().Message(Print::Tag::AdsServerCallBack, adName, " Failed To Load", error.message, "Response",
                  error.responseInfo, "Code", error.code);
}

void AdmobIntersititialScript::OnClosed() {
  DisableAdsShowingBool();
  // Load destroys the closed ad before it requests another.
  Load();
}

void AdmobIntersititialScript::OnOpenFailed(const platform::AdError& error) {
  print().Message(Print::Tag::AdsServerCallBack, adName, " Failed To Opened event received", error.message, "Code",
                  error.code);
  // Takes the same path as a close, so a failed open also releases the lock and starts the next
  // load.
  OnClosed();
}

}  // namespace KestrowMediation
