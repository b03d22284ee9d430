#include "engine/sdk/AppMetricaStandIn.h"

#include <array>
#include <string>

#include "platform/json/BoundedJson.h"

namespace engine {

namespace {

constexpr std::array kAdTypeNames = {"Native", "Banner", "Rewarded", "Interstitial", "Mrec", "Other"};

nlohmann::json Line(const char* call) { return {{"service", "AppMetrica"}, {"call", call}}; }

}  // namespace

void AppMetricaStandIn::ReportEvent(std::string_view name, std::string_view jsonParameters) {
  nlohmann::json line = Line("ReportEvent");
  line["name"] = name;
  // Kept as an object when it parses, so the file reads as the service would show it.
  platform::BoundedJson parameters = platform::ParseBoundedJson(jsonParameters);
  line["parameters"] = parameters.ok() ? std::move(parameters.document) : nlohmann::json(std::string(jsonParameters));
  writer_.Append(line);
}

void AppMetricaStandIn::ReportAdRevenue(const platform::AppMetricaAdRevenue& revenue) {
  nlohmann::json line = Line("ReportAdRevenue");
  line["amount"] = revenue.amount;
  line["currency"] = revenue.currency;
  line["adType"] = kAdTypeNames[static_cast<std::size_t>(revenue.adType)];
  line["adNetwork"] = revenue.adNetwork;
  line["adUnitId"] = revenue.adUnitId;
  if (revenue.placement) line["placement"] = *revenue.placement;
  writer_.Append(line);
}

void AppMetricaStandIn::SendEventsBuffer() { writer_.Append(Line("SendEventsBuffer")); }

}  // namespace engine
