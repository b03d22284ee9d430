// AppMetrica ad revenue, one record per paid impression. Called on the ad networks' threads; the
// record is kept and refilled under a lock, its texts keeping their buffers.
#pragma once

#include <mutex>
#include <string>
#include <string_view>

#include "platform/services/AppMetricaKit.h"
#include "services/AppmetricaAnalytics.h"

namespace KestrowMediation {

class AppmetricaEventScript {
 public:
  explicit AppmetricaEventScript(platform::AppMetricaKit& kit) : kit_(kit) {}

  void ReportAdRevenue(double amount, AppmetricaAnalytics::AdFormat format, std::string_view adNetwork,
                       std::string_view adUnitId, std::string_view placement) const;

 private:
  platform::AppMetricaKit& kit_;
  mutable std::mutex revenueMutex_;
  mutable platform::AppMetricaAdRevenue revenue_;
  mutable std::string sparePlacement_;
};

}  // namespace KestrowMediation
