#include "services/AppmetricaEventScript.h"

#include <algorithm>
#include <cctype>
#include <string>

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
    case F::AppOpen:
    case F::RewardedInterstitial: return T::Other;
  }
  return T::Other;
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

}  // namespace

void AppmetricaEventScript::ReportAdRevenue(double amount, AppmetricaAnalytics::AdFormat format,
                                            std::string_view adNetwork, std::string_view adUnitId,
                                            std::string_view placement) const {
  platform::AppMetricaAdRevenue revenue;
  revenue.amount = amount;
  revenue.currency = "USD";
  revenue.adType = AdTypeOf(format);
  revenue.adNetwork = adNetwork;
  revenue.adUnitId = adUnitId;
  const bool placed =
      format == AppmetricaAnalytics::AdFormat::Interstitial || format == AppmetricaAnalytics::AdFormat::Rewarded;
  if (placed && !placement.empty()) revenue.placement = Lower(placement);
  kit_.ReportAdRevenue(revenue);
}

}  // namespace KestrowMediation
