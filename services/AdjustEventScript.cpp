/*
 * Builds Adjust records for events, ad revenue and consent and passes them straight to the kit,
 * with only the MAX revenue path keeping state between calls.
 */
#include "services/AdjustEventScript.h"

namespace KestrowMediation {

namespace {

std::string Flag(bool value) { return value ? "1" : "0"; }

}  // namespace

void AdjustEventScript::TrackEvent(std::string_view token) const { kit_.TrackEvent({std::string(token), {}}); }

void AdjustEventScript::TrackGameEvent(std::string_view token, AdjustEventType type,
                                       const std::vector<std::pair<std::string, std::string>>& parameters) const {
  // The event's own name goes in first and the caller's parameters follow in their order; repeated
  // keys are not filtered.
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
  // Held until the kit call returns, because the kit reads the same shared record that another
  // thread would otherwise be refilling.
  const std::lock_guard lock(maxRevenueMutex_);
  platform::AdjustAdRevenue& revenue = maxRevenue_;
  revenue.source.assign("applovin_max_sdk");
  revenue.revenue = adInfo.revenue;
  revenue.currency.assign("USD");
  // Emplaced only while empty, so later calls assign into the existing string and reuse its
  // buffer.
  if (!revenue.adRevenueNetwork) revenue.adRevenueNetwork.emplace();
  revenue.adRevenueNetwork->assign(adInfo.networkName);
  if (!revenue.adRevenueUnit) revenue.adRevenueUnit.emplace();
  // The unit reads as the format's name, an underscore, then the ad unit identifier.
  revenue.adRevenueUnit->assign(NameOf(format)).append("_").append(adInfo.adUnitIdentifier);
  kit_.TrackAdRevenue(revenue);
}

void AdjustEventScript::ShareConsent(bool gdprApplies, bool personalizedAds) const {
  // One personalizedAds answer fills both the personalization and the user data option.
  kit_.TrackThirdPartySharing({.isEnabled = std::nullopt,
                               .granularOptions = {{"google_dma", "eea", Flag(gdprApplies)},
                                                   {"google_dma", "ad_personalization", Flag(personalizedAds)},
                                                   {"google_dma", "ad_user_data", Flag(personalizedAds)}}});
}

}  // namespace KestrowMediation
