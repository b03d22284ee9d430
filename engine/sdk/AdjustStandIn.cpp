#include "engine/sdk/AdjustStandIn.h"

#include <array>

namespace engine {

namespace {

constexpr std::array kLogLevelNames = {"Verbose", "Debug", "Info", "Warn", "Error", "Assert", "Suppress"};

const char* LogLevelName(platform::AdjustLogLevel level) { return kLogLevelNames[static_cast<std::size_t>(level)]; }

nlohmann::json Line(const char* call) { return {{"service", "Adjust"}, {"call", call}}; }

}  // namespace

void AdjustStandIn::Start(const platform::AdjustConfig& config) {
  nlohmann::json line = Line("Start");
  line["appToken"] = config.appToken;
  line["environment"] = platform::AdjustEnvironmentName(config.environment);
  line["logLevel"] = LogLevelName(config.logLevel);
  writer_.Append(line);
}

void AdjustStandIn::TrackEvent(const platform::AdjustEvent& event) {
  nlohmann::json line = Line("TrackEvent");
  line["eventToken"] = event.eventToken;
  nlohmann::json parameters = nlohmann::json::object();
  for (const auto& [key, value] : event.callbackParameters) parameters[key] = value;
  line["callbackParameters"] = std::move(parameters);
  writer_.Append(line);
}

void AdjustStandIn::TrackAdRevenue(const platform::AdjustAdRevenue& revenue) {
  nlohmann::json line = Line("TrackAdRevenue");
  line["source"] = revenue.source;
  line["revenue"] = revenue.revenue;
  line["currency"] = revenue.currency;
  if (revenue.adRevenueNetwork) line["adRevenueNetwork"] = *revenue.adRevenueNetwork;
  if (revenue.adRevenueUnit) line["adRevenueUnit"] = *revenue.adRevenueUnit;
  writer_.Append(line);
}

void AdjustStandIn::TrackThirdPartySharing(const platform::AdjustThirdPartySharing& sharing) {
  nlohmann::json line = Line("TrackThirdPartySharing");
  if (sharing.isEnabled) line["isEnabled"] = *sharing.isEnabled;
  nlohmann::json options = nlohmann::json::array();
  for (const auto& option : sharing.granularOptions) {
    options.push_back({{"partner", option.partner}, {"key", option.key}, {"value", option.value}});
  }
  line["granularOptions"] = std::move(options);
  writer_.Append(line);
}

void AdjustStandIn::SetLogLevel(platform::AdjustLogLevel level) {
  nlohmann::json line = Line("SetLogLevel");
  line["logLevel"] = LogLevelName(level);
  writer_.Append(line);
}

}  // namespace engine
