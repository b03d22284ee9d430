// The MAX full-screen units' common cycle (interstitial and rewarded): loading, loaded, showing
// (holding the one-ad lock), hidden or failed to display (lock released one second later, next
// load at once), with the capped back-off after a failed load that a filled load resets. The
// revenue event goes to the analytics fan-out on the kit's thread.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "services/LockedText.h"
#include "services/max/MaxAdScript.h"

namespace KestrowMediation {

class AnalyticsManager;

class MaxFullScreenScript : public MaxAdScript {
 public:
  using RevenueReport = void (*)(const AnalyticsManager& analytics, const platform::MaxAdInfo& adInfo,
                                 const std::string& placement);

  void Load() override;
  bool IsReady() const;
  std::string placement() const { return placement_->Get(); }

 protected:
  struct Traits {
    std::string_view displayFailed;  // after adName, when the unit fails to display
    RevenueReport report;
  };

  explicit MaxFullScreenScript(Traits traits) : traits_(traits) {}

  // Lock, placement and the kit's show; the caller has checked readiness.
  void ShowUnit(std::string_view placement);
  // The handlers every full-screen unit has; a rewarded unit adds its reward.
  platform::MaxFullScreenEvents Events();
  int retryAttempt_ = 0;

  virtual void KitLoad() = 0;
  virtual bool KitIsReady() const = 0;
  virtual void KitShow() = 0;

 private:
  void OnLoaded();
  void OnLoadFailed(const platform::MaxErrorInfo& error);
  void OnHidden();
  void OnDisplayFailed(const platform::MaxErrorInfo& error);

  const Traits traits_;
  std::shared_ptr<LockedText> placement_ = std::make_shared<LockedText>();
};

}  // namespace KestrowMediation
