// The AdMob full-screen formats' common cycle: empty, loading, loaded, showing (holding the
// one-ad lock), closed or failed to open, then the next load. It keeps at most one ad object,
// destroyed before every load; the kit's notifications reach the format's handlers on the main
// thread, except the paid notification, which goes to the analytics fan-out on the kit's thread.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/services/AdMobKit.h"
#include "services/LockedText.h"
#include "services/admob/AdmobAdScript.h"

namespace KestrowMediation {

class AnalyticsManager;

class AdmobFullScreenScript : public AdmobAdScript {
 public:
  // Runs on the kit's thread: touches only its arguments and the thread-safe fan-out.
  using RevenueReport = void (*)(const AnalyticsManager& analytics, const platform::AdValue& value,
                                 const std::string& adUnitId, const std::string& placement);

  void Load() override;
  bool HoldsAd() const { return ad_ != nullptr; }
  // Held and the kit says it can be shown.
  bool IsLoaded() const;
  void Destroy();
  std::string placement() const { return placement_->Get(); }

 protected:
  AdmobFullScreenScript(platform::AdKitFormat format, RevenueReport report) : format_(format), report_(report) {}

  void OnDestroy() override { Destroy(); }

  virtual void OnLoaded() = 0;
  virtual void OnLoadFailed(const platform::AdError& error) = 0;
  virtual void OnClosed() = 0;
  virtual void OnOpenFailed(const platform::AdError& error) = 0;

  platform::AdMobFullScreenAd& ad() const { return *ad_; }
  void SetPlacement(std::string_view placement) { placement_->Set(placement); }
  // Drops the held ad (it is destroyed, so no further notification of it arrives).
  void DropAd() { Destroy(); }

 private:
  void OnLoadAnswer(std::shared_ptr<platform::AdMobFullScreenAd> ad, const std::optional<platform::AdError>& error);
  void Subscribe(platform::AdMobFullScreenAd& ad);

  const platform::AdKitFormat format_;
  const RevenueReport report_;
  std::shared_ptr<platform::AdMobFullScreenAd> ad_;
  std::shared_ptr<LockedText> placement_ = std::make_shared<LockedText>();
};

}  // namespace KestrowMediation
