/*
 * Turns the game's reports into Firebase calls, each made only if the remote-values flag reads
 * true at that moment. A report that comes earlier is dropped, not queued, so consent set too
 * early has to be sent again.
 */
#include "services/FirebaseAnalyticsEventsScript.h"

namespace KestrowMediation {

void FirebaseAnalyticsEventsScript::LevelFinished(std::int32_t level) const {
  if (!Allowed()) return;
  kit_.LogEvent("Level_Finished", {{"Complete", std::int64_t{level}}});
}

void FirebaseAnalyticsEventsScript::MaxAdImpression(const platform::MaxAdInfo& adInfo) const {
  if (!Allowed()) return;
  // Revenue is passed on unconverted under a fixed currency label, so adInfo.revenue has to be in
  // US dollars already.
  kit_.LogEvent("ad_impression", {{"ad_platform", std::string("AppLovin")},
                                  {"ad_source", adInfo.networkName},
                                  {"ad_unit_name", adInfo.adUnitIdentifier},
                                  {"ad_format", adInfo.adFormat},
                                  {"value", adInfo.revenue},
                                  {"currency", std::string("USD")}});
}

void FirebaseAnalyticsEventsScript::SetConsent(bool personalizedAds) const {
  if (!Allowed()) return;
  using Type = platform::FirebaseConsentType;
  // One answer drives all four consent types, so a refusal of personalised ads denies analytics
  // storage too.
  const auto status =
      personalizedAds ? platform::FirebaseConsentStatus::Granted : platform::FirebaseConsentStatus::Denied;
  kit_.SetConsent({{Type::AnalyticsStorage, status},
                   {Type::AdStorage, status},
                   {Type::AdUserData, status},
                   {Type::AdPersonalization, status}});
}

}  // namespace KestrowMediation
