/*
 * Records GameAnalytics calls as JSON lines through the shared writer, one object for each call.
 * Enum arguments are turned into names by table lookup, and strings are passed on as given. Calls
 * are only written down, not checked against each other: an event before Initialize gives its line
 * like any other.
 */
#include "engine/sdk/GameAnalyticsStandIn.h"

#include <array>

namespace engine {

namespace {

// These tables are indexed by the enums' numeric values, so their order must follow the enums:
// progression value 3 gives "Fail", and ad type value 2 gives "RewardedVideo". A new enumerator
// needs its name at the matching place.
constexpr std::array kProgressionNames = {"Undefined", "Start", "Complete", "Fail"};
constexpr std::array kSeverityNames = {"Undefined", "Debug", "Info", "Warning", "Error", "Critical"};
constexpr std::array kAdActionNames = {"Undefined",      "Clicked", "Show",  "FailedShow",
                                       "RewardReceived", "Request", "Loaded"};
constexpr std::array kAdTypeNames = {"Undefined",    "Video",     "RewardedVideo", "Playable",
                                     "Interstitial", "OfferWall", "Banner",        "AppOpen"};
constexpr std::string_view kService = "GameAnalytics";

// Works for any pair of table and enum, so the compiler does not notice a table passed with the
// wrong enum. The index is not checked: the value must be below the table's size.
template <typename Names, typename Enum>
const char* NameOf(const Names& names, Enum value) {
  return names[static_cast<std::size_t>(value)];
}

}  // namespace

// Members in byte order of their keys, as the document held them.
void GameAnalyticsStandIn::Initialize() {
  writer_.Append(
      [](platform::JsonWriter& line) { line.Key("call").String("Initialize").Key("service").String(kService); });
}

void GameAnalyticsStandIn::SubscribeMaxImpressions() {
  writer_.Append([](platform::JsonWriter& line) {
    line.Key("call").String("SubscribeMaxImpressions").Key("service").String(kService);
  });
}

void GameAnalyticsStandIn::NewDesignEvent(std::string_view eventName) {
  writer_.Append([&](platform::JsonWriter& line) {
    line.Key("call").String("NewDesignEvent").Key("eventName").String(eventName).Key("service").String(kService);
  });
}

void GameAnalyticsStandIn::NewProgressionEvent(platform::GAProgressionStatus status, std::string_view progression) {
  writer_.Append([&](platform::JsonWriter& line) {
    line.Key("call").String("NewProgressionEvent").Key("progression").String(progression);
    // The status follows "service" although it is the first argument, because the order is that of
    // the key bytes, not of the parameters.
    line.Key("service").String(kService).Key("status").String(NameOf(kProgressionNames, status));
  });
}

void GameAnalyticsStandIn::NewErrorEvent(platform::GAErrorSeverity severity, std::string_view message) {
  writer_.Append([&](platform::JsonWriter& line) {
    line.Key("call").String("NewErrorEvent").Key("message").String(message);
    // "service" sorts before "severity": they first differ at the fourth byte, where 'r' comes
    // before 'v'.
    line.Key("service").String(kService).Key("severity").String(NameOf(kSeverityNames, severity));
  });
}

void GameAnalyticsStandIn::NewAdEvent(platform::GAAdAction action, platform::GAAdType type, std::string_view sdkName,
                                      std::string_view placement) {
  writer_.Append([&](platform::JsonWriter& line) {
    line.Key("action").String(NameOf(kAdActionNames, action)).Key("adType").String(NameOf(kAdTypeNames, type));
    line.Key("call").String("NewAdEvent").Key("placement").String(placement);
    line.Key("sdkName").String(sdkName).Key("service").String(kService);
  });
}

void GameAnalyticsStandIn::SetLogSettings(const platform::GALogSettings& settings) {
  writer_.Append([&](platform::JsonWriter& line) {
    line.Key("call").String("SetLogSettings").Key("infoLogBuild").Bool(settings.infoLogBuild);
    line.Key("infoLogEditor").Bool(settings.infoLogEditor).Key("service").String(kService);
    // This key comes after "service", apart from the two info settings, to keep the byte order; a
    // new setting must be placed by its key too.
    line.Key("verboseLogBuild").Bool(settings.verboseLogBuild);
  });
}

}  // namespace engine
