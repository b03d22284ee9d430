// MAX's square banner: the MREC, created at the bottom centre.
#pragma once

#include "services/max/MaxBannerViewScript.h"

namespace KestrowMediation {

// Maps the steps of the shared banner view onto the kit's MREC calls for ADID. The showing state
// is read and written through SqaureBannerIsShowing, so it is not held in the object.
class MaxSqaureBannerScript final : public MaxBannerViewScript {
 public:
  // The current world's (services/AdsRunState.h).
  static bool& SqaureBannerIsShowing();

  MaxSqaureBannerScript();

 private:
  void KitCreate() override { kit().CreateMRec(ADID, platform::MaxBannerPosition::BottomCenter); }
  void KitShow() override { kit().ShowMRec(ADID); }
  void KitHide() override { kit().HideMRec(ADID); }
  void KitMove(platform::MaxBannerPosition position) override { kit().UpdateMRecPosition(ADID, position); }
  // Takes free coordinates, where the overload above takes one of the kit's named positions.
  void KitMove(platform::Vec2 point) override { kit().UpdateMRecPosition(ADID, point.x, point.y); }
  void KitSetEvents(platform::MaxBannerEvents events) override { kit().SetMRecEvents(std::move(events)); }
  bool Showing() const override { return SqaureBannerIsShowing(); }
  // Assigns through the returned reference, so the change reaches the run state itself.
  void SetShowing(bool showing) override { SqaureBannerIsShowing() = showing; }
};

}  // namespace KestrowMediation
