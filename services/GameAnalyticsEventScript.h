// GameAnalytics progression, design, error and ad events. Every call is skipped while the
// GameAnalytics start step has not run (SDKFlags::GameAnalyticsInitialization).
#pragma once

#include <string_view>

#include "platform/services/GameAnalyticsKit.h"
#include "services/SDKFlags.h"

namespace KestrowMediation {

class GameAnalyticsEventScript {
 public:
  GameAnalyticsEventScript(platform::GameAnalyticsKit& kit, const SDKFlags& flags) : kit_(kit), flags_(flags) {}

  void DesignEvent(std::string_view eventName) const;
  void ProgressionEvent(platform::GAProgressionStatus status, std::string_view progression) const;
  void ErrorEvent(platform::GAErrorSeverity severity, std::string_view message) const;
  void AdEvent(platform::GAAdAction action, platform::GAAdType type, std::string_view sdkName,
               std::string_view placement) const;

 private:
  bool Allowed() const { return flags_.GameAnalyticsInitialization.load(); }

  platform::GameAnalyticsKit& kit_;
  const SDKFlags& flags_;
};

}  // namespace KestrowMediation
