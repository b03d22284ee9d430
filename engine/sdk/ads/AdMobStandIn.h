// The desktop stand-in of the AdMob-like kit: initialises after a delay, fills loads by its fill
// rate after its latency or fails them with its error codes, shows full-screen ads and banners
// in the window, and raises every callback and ad event on its own thread, with plausible paid
// values on each impression.
#pragma once

#include "engine/sdk/ads/AdNetworkStandIn.h"
#include "platform/services/AdMobKit.h"

namespace engine {

class AdMobStandIn final : public AdNetworkStandIn, public platform::AdMobKit {
 public:
  AdMobStandIn(platform::World& world, const AdStandInOptions& options) : AdNetworkStandIn(world, options) {}
  ~AdMobStandIn() override { StopDelivery(); }

  void SetRaiseAdEventsOnMainThread(bool onMainThread) override { eventsOnMainThread_ = onMainThread; }
  void Initialize(std::function<void()> onComplete) override;
  void LoadAd(platform::AdKitFormat format, const std::string& adUnitId, LoadHandler handler) override;
  std::unique_ptr<platform::AdMobBannerView> CreateBannerView(const std::string& adUnitId, platform::AdMobAdSize size,
                                                              platform::AdMobAdPosition position) override;

  // For the ads' and banner views' own use.
  using AdNetworkStandIn::CreateBanner;
  using AdNetworkStandIn::delivery;
  using AdNetworkStandIn::OpenScreen;
  using AdNetworkStandIn::RequestLoad;
  using AdNetworkStandIn::RevenueMicros;

 private:
  bool eventsOnMainThread_ = true;  // recorded only: the stand-in always answers on its thread
};

}  // namespace engine
