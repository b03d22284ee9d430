/*
 * Runs the app-open ad through the shared full-screen cycle, adding an age limit to it. OnLoaded
 * stamps loadTime, and Show compares that stamp with the device clock before it takes the one-ad
 * lock. A close and a failed open both end in OnClosed, which frees the lock and starts the next
 * load.
 */
#include "services/admob/AdmobAppOpenScript.h"

#include <exception>

#include "platform/device/DeviceClock.h"
#include "platform/runtime/World.h"
#include "services/AdsManager.h"
#include "services/AnalyticsManager.h"
#include "services/ServicesContext.h"

namespace KestrowMediation {

namespace {

// 4 * 60 * 60 = 14400 seconds. The comparison is strict: an ad loaded at clock 1000 is still
// available at 15399 and refused at 15400.
constexpr double kMaximumAgeSeconds = 4 * 60 * 60;

// The placement is accepted to fit RevenueReport but not forwarded, as the app-open event takes
// none.
void Report(const AnalyticsManager& analytics, const platform::AdValue& value, const std::string& id,
            const std::string& placement) {
  analytics.AppOpenAdmobEvent(value, id);
}

}  // namespace

AdmobAppOpenScript::AdmobAppOpenScript() : AdmobFullScreenScript(platform::AdKitFormat::AppOpen, &Report) {}

bool AdmobAppOpenScript::IsAdAvailable() const {
  return HoldsAd() && world().Get<platform::DeviceClock>().seconds() - loadTime < kMaximumAgeSeconds;
}

void AdmobAppOpenScript::Show() {
  if (!IsAdAvailable() || AdsManager::IsAdShowing()) {
    print().Message(Print::Tag::AdsCall, adName + " not available", "IsAdAvailable", IsAdAvailable(), "isShowingAd",
                    AdsManager::IsAdShowing());
    return;
  }
  try {
    print().Message(Print::Tag::AdsCall, adName + " shown");
    AdsManager::TakeAdShowingLock();
    // Taken before the ad opens, so other formats that check IsAdShowing refuse to show over it.
    ad().Show({});
  } catch (const std::exception& error) {
    context().analytics().SendErrorsEvent(std::string("Error On ShowOpenAd: ") + error.what());
  }
}

void AdmobAppOpenScript::OnLoaded() {
  loadTime = world().Get<platform::DeviceClock>().seconds();
  print().Message(Print::Tag::AdsServerCallBack, adName + " Loaded");
}

void AdmobAppOpenScript::OnLoadFailed(const platform::AdError& error) {
  print().Message(Print::Tag::AdsServerCallBack, adName + " Is Not Loaded", "Error", error.message);
}

void AdmobAppOpenScript::OnClosed() {
  // Dropped explicitly because Load returns before its own Destroy when AdMob is not initialised;
  // the used ad would otherwise still be held.
  DropAd();
  DisableAdsShowingBool();
  Load();
}

void AdmobAppOpenScript::OnOpenFailed(const platform::AdError& error) {
  print().Message(Print::Tag::AdsServerCallBack, adName + " Failed To Open", error.message);
  OnClosed();
}

}  // namespace KestrowMediation
