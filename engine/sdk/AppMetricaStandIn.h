// Desktop AppMetrica: every call becomes one line of analytics.jsonl with "service":"AppMetrica".
#pragma once

#include "engine/sdk/JsonLinesWriter.h"
#include "platform/services/AppMetricaKit.h"

namespace engine {

class AppMetricaStandIn final : public platform::AppMetricaKit {
 public:
  explicit AppMetricaStandIn(JsonLinesWriter& writer) : writer_(writer) {}

  void ReportEvent(std::string_view name, std::string_view jsonParameters) override;
  void ReportAdRevenue(const platform::AppMetricaAdRevenue& revenue) override;
  void SendEventsBuffer() override;

 private:
  JsonLinesWriter& writer_;
};

}  // namespace engine
