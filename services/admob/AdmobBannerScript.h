// AdMob's simple banner: adaptive (full screen width) or the standard 320x50, created at the
// bottom.
#pragma once

#include "services/AdsTypes.h"
#include "services/admob/AdmobBannerViewScript.h"

namespace KestrowMediation {

class AdmobBannerScript final : public AdmobBannerViewScript {
 public:
  // The current world's (services/AdsRunState.h).
  static bool& SimpleBannerIsShowing();

  AdmobBannerScript();

  BannerSize _bannersize = BannerSize::Adaptive;
  platform::AdMobAdPosition& banneradposition = adposition;
  int bannerRetryAttempt() const { return retryAttempt(); }

 private:
  platform::AdMobAdSize size() const override;
  bool ShowLogFlag() const override { return callbackreceived; }
  bool Showing() const override { return SimpleBannerIsShowing(); }
  void SetShowing(bool showing) override { SimpleBannerIsShowing() = showing; }
};

}  // namespace KestrowMediation
