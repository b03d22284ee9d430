#include "engine/sdk/GameAnalyticsStandIn.h"

#include <array>

namespace engine {

namespace {

constexpr std::array kProgressionNames = {"Undefined", "Start", "Complete", "Fail"};
constexpr std::array kSeverityNames = {"Undefined", "Debug", "Info", "Warning", "Error", "Critical"};
constexpr std::array kAdActionNames = {"Undefined",      "Clicked", "Show",  "FailedShow",
                                       "RewardReceived", "Request", "Loaded"};
constexpr std::array kAdTypeNames = {"Undefined",    "Video",     "RewardedVideo", "Playable",
                                     "Interstitial", "OfferWall", "Banner",        "AppOpen"};

template <typename Names, typename Enum>
const char* NameOf(const Names& names, Enum value) {
  return names[static_cast<std::size_t>(value)];
}

nlohmann::json Line(const char* call) { return {{"service", "GameAnalytics"}, {"call", call}}; }

}  // namespace

void GameAnalyticsStandIn::Initialize() { writer_.Append(Line("Initialize")); }

void GameAnalyticsStandIn::SubscribeMaxImpressions() { writer_.Append(Line("SubscribeMaxImpressions")); }

void GameAnalyticsStandIn::NewDesignEvent(std::string_view eventName) {
  nlohmann::json line = Line("NewDesignEvent");
  line["eventName"] = eventName;
  writer_.Append(line);
}

void GameAnalyticsStandIn::NewProgressionEvent(platform::GAProgressionStatus status, std::string_view progression) {
  nlohmann::json line = Line("NewProgressionEvent");
  line["status"] = NameOf(kProgressionNames, status);
  line["progression"] = progression;
  writer_.Append(line);
}

void GameAnalyticsStandIn::NewErrorEvent(platform::GAErrorSeverity severity, std::string_view message) {
  nlohmann::json line = Line("NewErrorEvent");
  line["severity"] = NameOf(kSeverityNames, severity);
  line["message"] = message;
  writer_.Append(line);
}

void GameAnalyticsStandIn::NewAdEvent(platform::GAAdAction action, platform::GAAdType type, std::string_view sdkName,
                                      std::string_view placement) {
  nlohmann::json line = Line("NewAdEvent");
  line["action"] = NameOf(kAdActionNames, action);
  line["adType"] = NameOf(kAdTypeNames, type);
  line["sdkName"] = sdkName;
  line["placement"] = placement;
  writer_.Append(line);
}

void GameAnalyticsStandIn::SetLogSettings(const platform::GALogSettings& settings) {
  nlohmann::json line = Line("SetLogSettings");
  line["infoLogBuild"] = settings.infoLogBuild;
  line["infoLogEditor"] = settings.infoLogEditor;
  line["verboseLogBuild"] = settings.verboseLogBuild;
  writer_.Append(line);
}

}  // namespace engine
