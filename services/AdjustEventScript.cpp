#include "services/AdjustEventScript.h"

namespace KestrowMediation {

namespace {

std::string Flag(bool value) { return value ? "1" : "0"; }

}  // namespace

void AdjustEventScript::TrackEvent(std::string_view token) const { kit_.TrackEvent({std::string(token), {}}); }

void AdjustEventScript::TrackGameEvent(std::string_view token, AdjustEventType type,
                                       const std::vector<std::pair<std::string, std::string>>& parameters) const {
  platform::AdjustEvent event{std::string(token), {{"adjust_event_name", std::string(NameOf(type))}}};
  event.callbackParameters.insert(event.callbackParameters.end(), parameters.begin(), parameters.end());
  kit_.TrackEvent(event);
}

void AdjustEventScript::AdmobAdRevenue(double revenue) const {
  kit_.TrackAdRevenue({.source = "admob_sdk",
                       .revenue = revenue,
                       .currency = "USD",
                       .adRevenueNetwork = std::nullopt,
                       .adRevenueUnit = std::nullopt});
}

void AdjustEventScript::MaxAdRevenue(const platform::MaxAdInfo& adInfo, AdFormat format) const {
  kit_.TrackAdRevenue({.source = "applovin_max_sdk",
                       .revenue = adInfo.revenue,
                       .currency = "USD",
                       .adRevenueNetwork = adInfo.networkName,
                       .adRevenueUnit = std::string(NameOf(format)) + "_" + adInfo.adUnitIdentifier});
}

void AdjustEventScript::ShareConsent(bool gdprApplies, bool personalizedAds) const {
  kit_.TrackThirdPartySharing({.isEnabled = std::nullopt,
                               .granularOptions = {{"google_dma", "eea", Flag(gdprApplies)},
                                                   {"google_dma", "ad_personalization", Flag(personalizedAds)},
                                                   {"google_dma", "ad_user_data", Flag(personalizedAds)}}});
}

}  // namespace KestrowMediation
