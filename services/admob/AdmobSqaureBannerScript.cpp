#include "services/admob/AdmobSqaureBannerScript.h"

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

void AdmobSqaureBannerScript::Awake() {
  SqaureBannerIsShowing = false;
  AdmobBannerViewScript::Awake();
}

}  // namespace KestrowMediation
