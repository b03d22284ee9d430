/*
 * Gives the shared banner view its MREC revenue report and failure text. The showing flag lives in
 * the current AdsRunState, not in the object, so adapters under the same state share it.
 */
#include "services/max/MaxSqaureBannerScript.h"

#include "services/AdsRunState.h"
#include "services/AnalyticsManager.h"

namespace KestrowMediation {

namespace {

void Report(const AnalyticsManager& analytics, const platform::MaxAdInfo& adInfo) { analytics.MrecMaxEvent(adInfo); }

}  // namespace

MaxSqaureBannerScript::MaxSqaureBannerScript()
    : MaxBannerViewScript({.loadFailed = " failed to load with error code", .report = &Report}) {}

bool& MaxSqaureBannerScript::SqaureBannerIsShowing() { return AdsRunState::Current().maxSqaureBannerIsShowing; }

}  // namespace KestrowMediation
