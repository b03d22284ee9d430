#include "engine/sdk/FirebaseAnalyticsStandIn.h"

#include <array>

namespace engine {

namespace {

constexpr std::array kConsentTypeNames = {"AnalyticsStorage", "AdStorage", "AdUserData", "AdPersonalization"};

nlohmann::json Line(const char* call) { return {{"service", "FirebaseAnalytics"}, {"call", call}}; }

}  // namespace

void FirebaseAnalyticsStandIn::LogEvent(std::string_view name,
                                        const std::vector<platform::FirebaseParameter>& parameters) {
  nlohmann::json line = Line("LogEvent");
  line["name"] = name;
  nlohmann::json values = nlohmann::json::object();
  for (const auto& parameter : parameters) {
    std::visit([&](const auto& value) { values[parameter.name] = value; }, parameter.value);
  }
  line["parameters"] = std::move(values);
  writer_.Append(line);
}

void FirebaseAnalyticsStandIn::SetAnalyticsCollectionEnabled(bool enabled) {
  nlohmann::json line = Line("SetAnalyticsCollectionEnabled");
  line["enabled"] = enabled;
  writer_.Append(line);
}

void FirebaseAnalyticsStandIn::SetConsent(const platform::FirebaseConsent& consent) {
  nlohmann::json line = Line("SetConsent");
  nlohmann::json values = nlohmann::json::object();
  for (const auto& [type, status] : consent) {
    values[kConsentTypeNames[static_cast<std::size_t>(type)]] =
        status == platform::FirebaseConsentStatus::Granted ? "Granted" : "Denied";
  }
  line["consent"] = std::move(values);
  writer_.Append(line);
}

}  // namespace engine
