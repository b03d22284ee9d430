// Desktop Firebase Analytics: every call becomes one line of analytics.jsonl with
// "service":"FirebaseAnalytics".
#pragma once

#include "engine/sdk/JsonLinesWriter.h"
#include "platform/services/FirebaseAnalyticsKit.h"

namespace engine {

class FirebaseAnalyticsStandIn final : public platform::FirebaseAnalyticsKit {
 public:
  explicit FirebaseAnalyticsStandIn(JsonLinesWriter& writer) : writer_(writer) {}

  void LogEvent(std::string_view name, const std::vector<platform::FirebaseParameter>& parameters) override;
  void SetAnalyticsCollectionEnabled(bool enabled) override;
  void SetConsent(const platform::FirebaseConsent& consent) override;

 private:
  JsonLinesWriter& writer_;
};

}  // namespace engine
