// Firebase Analytics events: the won level, MAX ad impressions and the consent settings. Every
// call is skipped while remote values have not been fetched and activated
// (SDKFlags::FirebaseInitialized).
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/services/AdRevenueInfo.h"
#include "platform/services/FirebaseAnalyticsKit.h"
#include "services/SDKFlags.h"

namespace KestrowMediation {

class FirebaseAnalyticsEventsScript {
 public:
  FirebaseAnalyticsEventsScript(platform::FirebaseAnalyticsKit& kit, const SDKFlags& flags)
      : kit_(kit), flags_(flags) {}

  void LevelFinished(std::int32_t level) const;
  void MaxAdImpression(const platform::MaxAdInfo& adInfo) const;
  void SetConsent(bool personalizedAds) const;

 private:
  bool Allowed() const { return flags_.FirebaseInitialized.load(); }

  platform::FirebaseAnalyticsKit& kit_;
  const SDKFlags& flags_;
};

}  // namespace KestrowMediation
