// The values the services package keeps for one run without storing them, one set per world:
// what its classes expose as static members (the facade's instance, the launch step, the
// full-screen lock, the banners' showing flags, the random-ad switch). Those classes keep their
// names as static accessors over the current world's set, so a new world starts from these
// defaults. Main thread only (platform/runtime/WorldState.h): the networks' callback threads
// reach these values through the dispatcher.
#pragma once

#include "platform/core/Ref.h"

namespace KestrowMediation {

class CustomAdsScript;

struct AdsRunState {
  // CustomAdsScript
  platform::Ref<CustomAdsScript> customAdsInstance;

  // AdsManager
  bool IsSplashAdShown = false;
  bool IsAdShowing = false;
  unsigned adShowingLocksTaken = 0;

  // The banners' showing flags: one per network and format.
  bool admobSimpleBannerIsShowing = false;
  bool admobSqaureBannerIsShowing = false;
  bool maxSimpleBannerIsShowing = false;
  bool maxSqaureBannerIsShowing = false;

  // RandomAdsScript
  bool DontShowRandomAd = false;

  // The current world's set, made on first use.
  static AdsRunState& Current();
};

}  // namespace KestrowMediation
