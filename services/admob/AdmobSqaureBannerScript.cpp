/*
 * Supplies what the square banner adds to the shared banner view cycle: creation at the top, its
 * own error prefixes and a revenue function that sends the value and unit id.
 */
#include "services/admob/AdmobSqaureBannerScript.h"

#include "services/AdsRunState.h"
#include "services/AnalyticsManager.h"

namespace KestrowMediation {

namespace {

void Report(const AnalyticsManager& analytics, const platform::AdValue& value, const std::string& id) {
  analytics.SqaureBannerAdmobEvent(value, id);
}

}  // namespace

AdmobSqaureBannerScript::AdmobSqaureBannerScript()
    : AdmobBannerViewScript({.createdAt = platform::AdMobAdPosition::Top,
                             .showError = "Error On ShowSquareBanner: ",
                             .hideError = "Error On HideSquareBanner: ",
                             .report = &Report}) {}

// Separate from the simple banner's flag, so both banners can be showing at once.
bool& AdmobSqaureBannerScript::SqaureBannerIsShowing() { return AdsRunState::Current().admobSqaureBannerIsShowing; }

}  // namespace KestrowMediation
