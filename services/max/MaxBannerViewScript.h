// The MAX banner formats' common behaviour (simple banner and MREC): a load creates the banner
// and hides it at once, so it is invisible until shown; a failed load only clears isloaded (no
// retry). A shown banner is not moved.
#pragma once

#include <string_view>

#include "platform/math/Math.h"
#include "services/max/MaxAdScript.h"

namespace KestrowMediation {

class AnalyticsManager;

class MaxBannerViewScript : public MaxAdScript {
 public:
  using RevenueReport = void (*)(const AnalyticsManager& analytics, const platform::MaxAdInfo& adInfo);

  bool isloaded = false;

  void Load() override;
  void Show(platform::MaxBannerPosition position, bool usefixedposition, platform::Vec2 fixedposition);
  void Hide();

 protected:
  struct Traits {
    std::string_view loadFailed;  // after adName, when a load fails
    RevenueReport report;
  };

  explicit MaxBannerViewScript(Traits traits) : traits_(traits) {}

  virtual void KitCreate() = 0;
  virtual void KitShow() = 0;
  virtual void KitHide() = 0;
  virtual void KitMove(platform::MaxBannerPosition position) = 0;
  virtual void KitMove(platform::Vec2 point) = 0;
  virtual void KitSetEvents(platform::MaxBannerEvents events) = 0;
  virtual bool Showing() const = 0;
  virtual void SetShowing(bool showing) = 0;

 private:
  void SubscribeEvents() override;
  void UnsubscribeEvents() override { KitSetEvents({}); }
  void OnLoaded();
  void OnLoadFailed(const platform::MaxErrorInfo& error);

  const Traits traits_;
};

}  // namespace KestrowMediation
