// Adjust events, ad revenue and consent sharing. Adjust is never gated: a call before its start
// step reaches the client as it is.
#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/services/AdRevenueInfo.h"
#include "platform/services/AdjustKit.h"
#include "services/AnalyticsTypes.h"

namespace KestrowMediation {

class AdjustEventScript {
 public:
  explicit AdjustEventScript(platform::AdjustKit& kit) : kit_(kit) {}

  void TrackEvent(std::string_view token) const;
  void TrackGameEvent(std::string_view token, AdjustEventType type,
                      const std::vector<std::pair<std::string, std::string>>& parameters) const;
  void AdmobAdRevenue(double revenue) const;
  void MaxAdRevenue(const platform::MaxAdInfo& adInfo, AdFormat format) const;
  void ShareConsent(bool gdprApplies, bool personalizedAds) const;

 private:
  platform::AdjustKit& kit_;
  // MAX revenue comes on the ad networks' threads, one record per paid impression: the record is
  // kept and refilled, its texts keeping their buffers.
  mutable std::mutex maxRevenueMutex_;
  mutable platform::AdjustAdRevenue maxRevenue_;
};

}  // namespace KestrowMediation
