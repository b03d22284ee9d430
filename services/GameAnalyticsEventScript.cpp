/*
 * Forwards each event to the GameAnalytics kit if the start step has run by the time of the call.
 * Earlier events are dropped without a log line or a queue; the flag is read anew on each call, so
 * later ones go through.
 */
#include "services/GameAnalyticsEventScript.h"

namespace KestrowMediation {

void GameAnalyticsEventScript::DesignEvent(std::string_view eventName) const {
  if (Allowed()) kit_.NewDesignEvent(eventName);
}

void GameAnalyticsEventScript::ProgressionEvent(platform::GAProgressionStatus status,
                                                std::string_view progression) const {
  if (Allowed()) kit_.NewProgressionEvent(status, progression);
}

void GameAnalyticsEventScript::ErrorEvent(platform::GAErrorSeverity severity, std::string_view message) const {
  if (Allowed()) kit_.NewErrorEvent(severity, message);
}

void GameAnalyticsEventScript::AdEvent(platform::GAAdAction action, platform::GAAdType type, std::string_view sdkName,
                                       std::string_view placement) const {
  if (Allowed()) kit_.NewAdEvent(action, type, sdkName, placement);
}

}  // namespace KestrowMediation
