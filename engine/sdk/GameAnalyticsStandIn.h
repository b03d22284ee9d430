// Desktop GameAnalytics: every call becomes one line of analytics.jsonl with
// "service":"GameAnalytics".
#pragma once

#include "engine/sdk/JsonLinesWriter.h"
#include "platform/services/GameAnalyticsKit.h"

namespace engine {

// Keeps no record of earlier calls, so each line depends on the arguments of its own call alone.
class GameAnalyticsStandIn final : public platform::GameAnalyticsKit {
 public:
  explicit GameAnalyticsStandIn(JsonLinesWriter& writer) : writer_(writer) {}

  void Initialize() override;
  void SubscribeMaxImpressions() override;
  void NewDesignEvent(std::string_view eventName) override;
  // Only the status is turned into a name; the progression text goes into the line as one string
  // and is not split.
  void NewProgressionEvent(platform::GAProgressionStatus status, std::string_view progression) override;
  void NewErrorEvent(platform::GAErrorSeverity severity, std::string_view message) override;
  void NewAdEvent(platform::GAAdAction action, platform::GAAdType type, std::string_view sdkName,
                  std::string_view placement) override;
  void SetLogSettings(const platform::GALogSettings& settings) override;

 private:
  // The writer belongs to the caller and must live longer than this object, since every method
  // uses it.
  JsonLinesWriter& writer_;
};

}  // namespace engine
