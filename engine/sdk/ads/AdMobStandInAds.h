// The ad objects of the AdMob stand-in: a loaded full-screen ad and a banner view. Their events
// are raised on the kit's thread under the object's lock, so once Destroy returns no event of the
// object runs any more.
#pragma once

#include <memory>
#include <mutex>

#include "engine/sdk/ads/AdMobStandIn.h"

namespace engine {

class StandInFullScreenAd final : public platform::AdMobFullScreenAd {
 public:
  StandInFullScreenAd(AdMobStandIn& kit, platform::AdKitFormat format) : kit_(kit), format_(format) {}

  platform::AdKitFormat format() const override { return format_; }
  void SetEvents(Events events) override;
  bool CanShowAd() const override;
  void Show(std::function<void(const platform::AdReward&)> onReward) override;
  void Destroy() override;

 private:
  struct State {
    std::mutex mutex;
    Events events;
    std::function<void(const platform::AdReward&)> onReward;
    bool destroyed = false;
  };
  AdMobStandIn& kit_;
  const platform::AdKitFormat format_;
  const std::shared_ptr<State> state_ = std::make_shared<State>();
  bool shown_ = false;  // main thread
};

class StandInBannerView final : public platform::AdMobBannerView {
 public:
  StandInBannerView(AdMobStandIn& kit, std::string adUnitId, platform::AdMobAdSize size,
                    platform::AdMobAdPosition position);
  ~StandInBannerView() override;

  void SetEvents(Events events) override;
  void LoadAd() override;
  void Show() override;
  void Hide() override;
  void SetPosition(platform::AdMobAdPosition position) override;
  void SetPosition(int x, int y) override;
  void Destroy() override;

 private:
  struct State {
    std::mutex mutex;
    Events events;
    bool filled = false;
    bool destroyed = false;
  };

  AdMobStandIn& kit_;
  const std::string adUnitId_;
  const platform::AdKitFormat format_;
  const std::shared_ptr<State> state_ = std::make_shared<State>();
  platform::Ref<StandInBanner> banner_;
  bool paidForShow_ = false;
};

}  // namespace engine
