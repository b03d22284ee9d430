/*
 * Supplies what the simple banner adds to the shared banner view cycle: its creation position,
 * error prefixes, revenue function, size and showing flag. The base class does the loading,
 * showing and hiding, and asks for the size at each load.
 */
#include "services/admob/AdmobBannerScript.h"

#include "services/AdsRunState.h"
#include "services/AnalyticsManager.h"

namespace KestrowMediation {

namespace {

void Report(const AnalyticsManager& analytics, const platform::AdValue& value, const std::string& id) {
  analytics.BannerAdmobEvent(value, id);
}

}  // namespace

AdmobBannerScript::AdmobBannerScript()
    : AdmobBannerViewScript({.createdAt = platform::AdMobAdPosition::Bottom,
                             .showError = "Error On ShowBanner: ",
                             .hideError = "Error On HideBanner: ",
                             .report = &Report}) {}

// Returns a reference into the current run state, so SetShowing writes through it and instances in
// the same world share one flag.
bool& AdmobBannerScript::SimpleBannerIsShowing() { return AdsRunState::Current().admobSimpleBannerIsShowing; }

// Read when Load creates a view; changing _bannersize leaves an existing view as it is until the
// next load.
platform::AdMobAdSize AdmobBannerScript::size() const {
  return _bannersize == BannerSize::Adaptive ? platform::AdMobAdSize::AnchoredAdaptive(-1)
                                             : platform::AdMobAdSize::Banner();
}

}  // namespace KestrowMediation
