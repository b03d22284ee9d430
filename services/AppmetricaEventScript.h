// AppMetrica ad revenue, one record per paid impression. Called on the ad networks' threads.
#pragma once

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
};

}  // namespace KestrowMediation
