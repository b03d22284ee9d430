// Pays a rewarded show out once: the game's callbacks leave the event before they run, so a
// throwing callback cannot stay behind and a second reward report of the same show finds none.
// A throw becomes an error event with the network's prefix.
#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "platform/core/Event.h"
#include "services/AnalyticsManager.h"

namespace KestrowMediation {

inline void PayRewardOnce(platform::Event<>& rewardCallBack, const AnalyticsManager& analytics,
                          std::string_view errorPrefix) {
  platform::Event<> listeners = std::move(rewardCallBack);
  rewardCallBack = {};
  try {
    listeners.Invoke();
  } catch (const std::exception& error) {
    analytics.SendErrorsEvent(std::string(errorPrefix) + error.what());
  }
}

}  // namespace KestrowMediation
