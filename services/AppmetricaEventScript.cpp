/*
 * Turns one paid impression into an AppMetrica revenue record. The single record is shared by all
 * callers, so the lock covers both the refill and the report, and every field set here is
 * overwritten or cleared each time.
 */
#include "services/AppmetricaEventScript.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>

namespace KestrowMediation {

namespace {

platform::AppMetricaAdType AdTypeOf(AppmetricaAnalytics::AdFormat format) {
  using F = AppmetricaAnalytics::AdFormat;
  using T = platform::AppMetricaAdType;
  switch (format) {
    case F::Banner: return T::Banner;
    case F::MREC: return T::Mrec;
    case F::Interstitial: return T::Interstitial;
    case F::Rewarded: return T::Rewarded;
    case F::NativeAd: return T::Native;
    // Both formats are reported as Other, so the ad type alone does not tell them apart.
    case F::AppOpen:
    case F::RewardedInterstitial: return T::Other;
  }
  return T::Other;
}

void AssignLower(std::string& lower, std::string_view text) {
  lower.assign(text);
  // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
  // plain char can hold for non-ASCII bytes.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
}

}  // namespace

void AppmetricaEventScript::ReportAdRevenue(double amount, AppmetricaAnalytics::AdFormat format,
                                            std::string_view adNetwork, std::string_view adUnitId,
                                            std::string_view placement) const {
  const std::lock_guard lock(revenueMutex_);
  platform::AppMetricaAdRevenue& revenue = revenue_;
  revenue.amount = amount;
  revenue.currency.assign("USD");
  revenue.adType = AdTypeOf(format);
  revenue.adNetwork.assign(adNetwork);
  revenue.adUnitId.assign(adUnitId);
  const bool placed =
      format == AppmetricaAnalytics::AdFormat::Interstitial || format == AppmetricaAnalytics::AdFormat::Rewarded;
  // Only interstitial and rewarded records carry a placement, in lower case: "Main_Menu" is sent
  // as "main_menu", while a banner's is dropped.
  if (placed && !placement.empty()) {
    // Takes back the parked string, so its capacity can be reused.
    if (!revenue.placement) revenue.placement.emplace(std::move(sparePlacement_));
    AssignLower(*revenue.placement, placement);
  } else if (revenue.placement) {
    // Unset, the placement's buffer waits for the next placed impression.
    sparePlacement_ = std::move(*revenue.placement);
    revenue.placement.reset();
  }
  kit_.ReportAdRevenue(revenue);
}

}  // namespace KestrowMediation
