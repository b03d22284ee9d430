/*
 * Supplies the simple banner's creation step, revenue function and showing flag to the shared MAX
 * banner behaviour. The kit identifies the banner by ADID, so no view object is kept here.
 */
#include "services/max/MaxBannerScript.h"

#include "services/AdsRunState.h"
#include "services/AnalyticsManager.h"

namespace KestrowMediation {

namespace {

void Report(const AnalyticsManager& analytics, const platform::MaxAdInfo& adInfo) { analytics.BannerMaxEvent(adInfo); }

}  // namespace

MaxBannerScript::MaxBannerScript()
    : MaxBannerViewScript({.loadFailed = " failed to load with error code: ", .report = &Report}) {}

bool& MaxBannerScript::SimpleBannerIsShowing() { return AdsRunState::Current().maxSimpleBannerIsShowing; }

void MaxBannerScript::KitCreate() {
  kit().CreateBanner(ADID, platform::MaxBannerPosition::TopCenter);
  // The size is read at creation, so a later change to _bannersize waits for the next Load.
  if (_bannersize == BannerSize::Simple_320x50) {
    kit().SetBannerWidth(ADID, 320);
  } else {
    kit().SetBannerExtraParameter(ADID, "adaptive_banner", "false");
  }
}

}  // namespace KestrowMediation
