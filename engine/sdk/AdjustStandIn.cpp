/*
 * Turns each Adjust call into one JSON object by handing the shared writer a lambda that fills in
 * the members. Append runs the lambda, if at all, before it returns, so the arguments can be
 * captured by reference. Nothing sorts the top-level keys afterwards: the order of the Key calls
 * is the order in the file.
 */
#include "engine/sdk/AdjustStandIn.h"

#include <array>

namespace engine {

namespace {

// Indexed by the numeric value of AdjustLogLevel, so the order must follow the enum: value 4 gives
// "Error". The lookup has no bounds check, so a value must stay below 7.
constexpr std::array kLogLevelNames = {"Verbose", "Debug", "Info", "Warn", "Error", "Assert", "Suppress"};
constexpr std::string_view kService = "Adjust";

const char* LogLevelName(platform::AdjustLogLevel level) { return kLogLevelNames[static_cast<std::size_t>(level)]; }

}  // namespace

// Members in byte order of their keys, as the document held them.
void AdjustStandIn::Start(const platform::AdjustConfig& config) {
  writer_.Append([&](platform::JsonWriter& line) {
    line.Key("appToken").String(config.appToken).Key("call").String("Start");
    line.Key("environment").String(platform::AdjustEnvironmentName(config.environment));
    line.Key("logLevel").String(LogLevelName(config.logLevel)).Key("service").String(kService);
  });
}

void AdjustStandIn::TrackEvent(const platform::AdjustEvent& event) {
  const auto& parameters = event.callbackParameters;
  writer_.Append([&](platform::JsonWriter& line) {
    line.Key("call").String("TrackEvent").Key("callbackParameters");
    // Callback parameters arrive in the caller's order, so they go through SortedObject, which
    // asks for keys and values by index; both callbacks must read the same pair for one i.
    line.SortedObject(
        parameters.size(), [&](std::size_t i) -> std::string_view { return parameters[i].first; },
        [&](std::size_t i) { line.String(parameters[i].second); });
    line.Key("eventToken").String(event.eventToken).Key("service").String(kService);
  });
}

void AdjustStandIn::TrackAdRevenue(const platform::AdjustAdRevenue& revenue) {
  writer_.Append([&](platform::JsonWriter& line) {
    // An absent optional leaves its key out of the line instead of writing null.
    if (revenue.adRevenueNetwork) line.Key("adRevenueNetwork").String(*revenue.adRevenueNetwork);
    if (revenue.adRevenueUnit) line.Key("adRevenueUnit").String(*revenue.adRevenueUnit);
    line.Key("call").String("TrackAdRevenue").Key("currency").String(revenue.currency);
    line.Key("revenue").Number(revenue.revenue).Key("service").String(kService);
    line.Key("source").String(revenue.source);
  });
}

void AdjustStandIn::TrackThirdPartySharing(const platform::AdjustThirdPartySharing& sharing) {
  writer_.Append([&](platform::JsonWriter& line) {
    line.Key("call").String("TrackThirdPartySharing").Key("granularOptions").BeginArray();
    // Options stay an array in the order given, so entries that repeat a partner and key are all
    // kept.
    for (const auto& option : sharing.granularOptions) {
      line.BeginObject().Key("key").String(option.key).Key("partner").String(option.partner);
      line.Key("value").String(option.value).EndObject();
    }
    line.EndArray();
    if (sharing.isEnabled) line.Key("isEnabled").Bool(*sharing.isEnabled);
    line.Key("service").String(kService);
  });
}

void AdjustStandIn::SetLogLevel(platform::AdjustLogLevel level) {
  writer_.Append([&](platform::JsonWriter& line) {
    line.Key("call").String("SetLogLevel").Key("logLevel").String(LogLevelName(level));
    line.Key("service").String(kService);
  });
}

}  // namespace engine
