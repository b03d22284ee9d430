#include "engine/sdk/AppMetricaStandIn.h"

#include <array>

#include "engine/sdk/JsonDumpForm.h"
#include "platform/json/BoundedJson.h"

namespace engine {

namespace {

constexpr std::array kAdTypeNames = {"Native", "Banner", "Rewarded", "Interstitial", "Mrec", "Other"};
constexpr std::string_view kService = "AppMetrica";

// Kept as an object when it parses, so the file reads as the service would show it. Parameters
// already in the dump's form (what the services package sends) are copied as they are.
void WriteParameters(platform::JsonWriter& line, std::string_view jsonParameters) {
  if (IsDumpForm(jsonParameters)) {
    line.Raw(jsonParameters);
    return;
  }
  const platform::BoundedJson parameters = platform::ParseBoundedJson(jsonParameters);
  if (parameters.ok()) {
    line.Raw(parameters.document.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
  } else {
    line.String(jsonParameters);
  }
}

}  // namespace

// Members in byte order of their keys, as the document held them.
void AppMetricaStandIn::ReportEvent(std::string_view name, std::string_view jsonParameters) {
  writer_.Append([&](platform::JsonWriter& line) {
    line.Key("call").String("ReportEvent").Key("name").String(name).Key("parameters");
    WriteParameters(line, jsonParameters);
    line.Key("service").String(kService);
  });
}

void AppMetricaStandIn::ReportAdRevenue(const platform::AppMetricaAdRevenue& revenue) {
  writer_.Append([&](platform::JsonWriter& line) {
    line.Key("adNetwork").String(revenue.adNetwork);
    line.Key("adType").String(kAdTypeNames[static_cast<std::size_t>(revenue.adType)]);
    line.Key("adUnitId").String(revenue.adUnitId);
    line.Key("amount").Number(revenue.amount);
    line.Key("call").String("ReportAdRevenue");
    line.Key("currency").String(revenue.currency);
    if (revenue.placement) line.Key("placement").String(*revenue.placement);
    line.Key("service").String(kService);
  });
}

void AppMetricaStandIn::SendEventsBuffer() {
  writer_.Append(
      [](platform::JsonWriter& line) { line.Key("call").String("SendEventsBuffer").Key("service").String(kService); });
}

}  // namespace engine
