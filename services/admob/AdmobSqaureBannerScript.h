// AdMob's square banner: the 300x250 medium rectangle, created at the top.
#pragma once

#include "services/admob/AdmobBannerViewScript.h"

namespace KestrowMediation {

class AdmobSqaureBannerScript final : public AdmobBannerViewScript {
 public:
  // The current world's (services/AdsRunState.h).
  static bool& SqaureBannerIsShowing();

  AdmobSqaureBannerScript();

  platform::AdMobAdPosition& sqaurebanneradposition = adposition;
  int sqaurebannerRetryAttempt() const { return retryAttempt(); }

 private:
  platform::AdMobAdSize size() const override { return platform::AdMobAdSize::MediumRectangle(); }
  bool ShowLogFlag() const override { return HasView(); }
  bool Showing() const override { return SqaureBannerIsShowing(); }
  void SetShowing(bool showing) override { SqaureBannerIsShowing() = showing; }
};

}  // namespace KestrowMediation
