// Desktop Adjust: every call becomes one line of analytics.jsonl with "service":"Adjust".
#pragma once

#include "engine/sdk/JsonLinesWriter.h"
#include "platform/services/AdjustKit.h"

namespace engine {

// Holds no state of its own beyond the writer reference, so the order of calls from several
// threads is settled by the writer's mutex.
class AdjustStandIn final : public platform::AdjustKit {
 public:
  explicit AdjustStandIn(JsonLinesWriter& writer) : writer_(writer) {}

  void Start(const platform::AdjustConfig& config) override;
  void TrackEvent(const platform::AdjustEvent& event) override;
  void TrackAdRevenue(const platform::AdjustAdRevenue& revenue) override;
  void TrackThirdPartySharing(const platform::AdjustThirdPartySharing& sharing) override;
  void SetLogLevel(platform::AdjustLogLevel level) override;

 private:
  // Borrowed, not owned: the writer must outlive this object.
  JsonLinesWriter& writer_;
};

}  // namespace engine
