// MAX's simple banner: created at the top centre, 320 wide or adaptive off, by its size.
#pragma once

#include "services/AdsTypes.h"
#include "services/max/MaxBannerViewScript.h"

namespace KestrowMediation {

class MaxBannerScript final : public MaxBannerViewScript {
 public:
  // The current world's (services/AdsRunState.h).
  static bool& SimpleBannerIsShowing();

  MaxBannerScript();

  BannerSize _bannersize = BannerSize::Adaptive;

 private:
  void KitCreate() override;
  void KitShow() override { kit().ShowBanner(ADID); }
  void KitHide() override { kit().HideBanner(ADID); }
  void KitMove(platform::MaxBannerPosition position) override { kit().UpdateBannerPosition(ADID, position); }
  void KitMove(platform::Vec2 point) override { kit().UpdateBannerPosition(ADID, point.x, point.y); }
  void KitSetEvents(platform::MaxBannerEvents events) override { kit().SetBannerEvents(std::move(events)); }
  bool Showing() const override { return SimpleBannerIsShowing(); }
  void SetShowing(bool showing) override { SimpleBannerIsShowing() = showing; }
};

}  // namespace KestrowMediation
