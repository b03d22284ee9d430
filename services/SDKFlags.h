// The package-wide start flags: set by the start steps and by the services' own callbacks, read
// by every part of the package. Ad-revenue callbacks read them on the networks' threads, hence
// atomics.
#pragma once

#include <atomic>

namespace KestrowMediation {

struct SDKFlags {
  std::atomic<bool> FirebaseInitialized{false};              // remote values fetched and activated
  std::atomic<bool> AdmobIsInitialized{false};               // AdMob ads may be requested
  std::atomic<bool> MaxMediationIsInitialized{false};        // MAX ads may be requested
  std::atomic<bool> GameAnalyticsInitialization{false};      // GameAnalytics calls allowed
  std::atomic<bool> AdjustInitialization{false};             // reported only
  std::atomic<bool> AllSDKInitialized{false};                // every start step has run
  std::atomic<bool> PluginConfigValuesSent{false};           // the launch report went out
  std::atomic<bool> SHOW_VERBOSE{false};                     // remote "ShowVerbose"
  std::atomic<bool> StartCheckingInternetConnection{false};  // the connectivity alert may run
};

}  // namespace KestrowMediation
