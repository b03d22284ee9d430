// The AdMob banner formats' common behaviour (simple banner and square banner): one banner view
// per load, created hidden and hidden again by every loaded notification, so a banner is visible
// only between a show call and the next hide or reload. A shown banner is not moved.
#pragma once

#include <memory>
#include <string_view>

#include "platform/math/Math.h"
#include "platform/services/AdMobKit.h"
#include "services/admob/AdmobAdScript.h"

namespace KestrowMediation {

class AnalyticsManager;

class AdmobBannerViewScript : public AdmobAdScript {
 public:
  using RevenueReport = void (*)(const AnalyticsManager& analytics, const platform::AdValue& value,
                                 const std::string& adUnitId);

  void Load() override;
  void Show(platform::AdMobAdPosition adPosition, bool usefixedposition, platform::Vec2 fixedposition);
  void Hide();
  void Destroy();
  bool HasView() const { return view_ != nullptr; }
  bool IsShowing() const { return Showing(); }

 protected:
  struct Traits {
    platform::AdMobAdPosition createdAt;
    std::string_view showError;
    std::string_view hideError;
    RevenueReport report;
  };

  explicit AdmobBannerViewScript(Traits traits) : traits_(traits) {}
  void OnDestroy() override { Destroy(); }

  virtual platform::AdMobAdSize size() const = 0;
  // What the show log reports after the name.
  virtual bool ShowLogFlag() const = 0;
  // The static showing flag of the format.
  virtual bool Showing() const = 0;
  virtual void SetShowing(bool showing) = 0;

  platform::AdMobAdPosition adposition = platform::AdMobAdPosition::Bottom;

 private:
  void OnLoaded();
  void OnLoadFailed(const platform::AdError& error);
  void ReportError(std::string_view prefix, const std::exception& error) const;

  const Traits traits_;
  std::unique_ptr<platform::AdMobBannerView> view_;
};

}  // namespace KestrowMediation
