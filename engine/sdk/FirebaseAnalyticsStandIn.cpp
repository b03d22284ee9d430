/*
 * Records Firebase Analytics calls as JSON lines, one object for each call, through the shared
 * writer. Event parameters and consent entries come as lists in the caller's order, so they are
 * written through SortedObject, while the fixed top-level keys are sorted by hand.
 */
#include "engine/sdk/FirebaseAnalyticsStandIn.h"

#include <array>

namespace engine {

namespace {

// Indexed by the numeric value of the consent type, so value 2 gives "AdUserData"; a reordered
// enum would mislabel entries without any error.
constexpr std::array kConsentTypeNames = {"AnalyticsStorage", "AdStorage", "AdUserData", "AdPersonalization"};
constexpr std::string_view kService = "FirebaseAnalytics";

}  // namespace

// Members in byte order of their keys, as the document held them.
void FirebaseAnalyticsStandIn::LogEvent(std::string_view name,
                                        const std::vector<platform::FirebaseParameter>& parameters) {
  writer_.Append([&](platform::JsonWriter& line) {
    line.Key("call").String("LogEvent").Key("name").String(name).Key("parameters");
    line.SortedObject(
        parameters.size(), [&](std::size_t i) -> std::string_view { return parameters[i].name; },
        [&](std::size_t i) {
          const auto& value = parameters[i].value;
          // A variant holds one alternative at a time, so at most one of these three tests writes.
          // An alternative added to the parameter type needs its own test here, or its key would
          // be left without a value.
          if (const auto* whole = std::get_if<std::int64_t>(&value)) line.Integer(*whole);
          if (const auto* number = std::get_if<double>(&value)) line.Number(*number);
          if (const auto* text = std::get_if<std::string>(&value)) line.String(*text);
        });
    line.Key("service").String(kService);
  });
}

void FirebaseAnalyticsStandIn::SetAnalyticsCollectionEnabled(bool enabled) {
  writer_.Append([&](platform::JsonWriter& line) {
    line.Key("call").String("SetAnalyticsCollectionEnabled").Key("enabled").Bool(enabled);
    line.Key("service").String(kService);
  });
}

void FirebaseAnalyticsStandIn::SetConsent(const platform::FirebaseConsent& consent) {
  writer_.Append([&](platform::JsonWriter& line) {
    line.Key("call").String("SetConsent").Key("consent");
    line.SortedObject(
        consent.size(),
        [&](std::size_t i) -> std::string_view {
          return kConsentTypeNames[static_cast<std::size_t>(consent[i].first)];
        },
        [&](std::size_t i) {
          // Any status other than Granted is written as "Denied".
          line.String(consent[i].second == platform::FirebaseConsentStatus::Granted ? "Granted" : "Denied");
        });
    line.Key("service").String(kService);
  });
}

}  // namespace engine
