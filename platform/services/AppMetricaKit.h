// The AppMetrica client as the services package uses it: custom events with JSON parameters,
// ad revenue, and an early send of buffered events. Implementations accept calls from any thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class AppMetricaAdType { Native, Banner, Rewarded, Interstitial, Mrec, Other };

struct AppMetricaAdRevenue {
  double amount = 0;
  std::string currency;
  AppMetricaAdType adType = AppMetricaAdType::Other;
  std::string adNetwork;
  std::string adUnitId;
  std::optional<std::string> placement;
};

class AppMetricaKit {
 public:
  virtual ~AppMetricaKit() = default;

  virtual void ReportEvent(std::string_view name, std::string_view jsonParameters) = 0;
  virtual void ReportAdRevenue(const AppMetricaAdRevenue& revenue) = 0;
  virtual void SendEventsBuffer() = 0;
};

}  // namespace platform
