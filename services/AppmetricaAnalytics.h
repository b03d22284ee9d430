// AppMetrica custom events: a list of texts becomes nested JSON, each item but the last a key
// of the next level and the last a string value (A, B, c gives {"A":{"B":"c"}}). The texts are
// escaped, so the parameters stay valid JSON whatever the game passes. An event's text is
// written into a buffer kept between events (guarded: events come from more than one thread).
#pragma once

#include <mutex>
#include <span>
#include <string>
#include <string_view>

#include "platform/services/AppMetricaKit.h"
#include "services/AnalyticsTypes.h"
#include "services/Print.h"

namespace KestrowMediation {

class AppmetricaAnalytics {
 public:
  enum class AdFormat {
    Banner = 0,
    MREC = 1,
    Interstitial = 2,
    Rewarded = 3,
    AppOpen = 4,
    NativeAd = 5,
    RewardedInterstitial = 6
  };

  AppmetricaAnalytics(platform::AppMetricaKit& kit, const Print& print) : kit_(kit), print_(print) {}

  // An empty list sends and logs nothing. The kit gets a view of the buffer, for the call.
  void ReportCustomEvent(AnalyticsType type, std::span<const std::string> data) const;

  static std::string NestedJson(std::span<const std::string> data);

 private:
  platform::AppMetricaKit& kit_;
  const Print& print_;
  mutable std::mutex jsonMutex_;
  mutable std::string json_;
};

}  // namespace KestrowMediation
