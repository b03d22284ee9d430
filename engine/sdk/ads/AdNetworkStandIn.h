// What both desktop ad-network stand-ins share: their behaviour settings (fill rate, latency,
// error codes, show failures, how the scripted viewer of a headless run watches), their own
// thread with answers timed on the world's real time, a seeded random source for fills,
// creatives and revenue, the record of load requests, and the in-window presentation of
// full-screen ads and banners.
#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/sdk/ads/AdDelivery.h"
#include "engine/sdk/ads/StandInAdLayout.h"
#include "engine/sdk/ads/StandInAdScreen.h"
#include "engine/sdk/ads/StandInBanner.h"
#include "platform/runtime/World.h"
#include "platform/services/AdKitTypes.h"

namespace engine {

struct AdStandInOptions {
  platform::AdStandInBehaviour behaviour;
  bool scriptedViewer = false;  // headless: nobody presses; the behaviour settings decide
  std::uint32_t seed = 1;
};

class AdNetworkStandIn {
 public:
  struct LoadRecord {
    platform::AdKitFormat format;
    std::string_view adUnitId;  // one of unitIds_, for as long as the network lives
    double realTime;
  };
  struct LoadOutcome {
    bool filled;
    int errorCode;
  };
  struct ScreenCallbacks {
    std::function<void()> onRewardEarned;
    std::function<void()> onClosed;
  };

  // Main thread. Tests and hosts may change the behaviour between calls.
  platform::AdStandInBehaviour& behaviour() { return behaviour_; }
  const std::vector<LoadRecord>& loads() const { return loads_; }
  // The full-screen ad on screen, if any.
  StandInAdScreen* screen() const { return screen_.get(); }
  // Blocks until every answer due so far has been raised.
  void WaitUntilIdle() { delivery_.WaitUntilIdle(); }

  // Each end of frame (AdStandIns does it): hands the answers that are due to the thread.
  void ReleaseDue() { delivery_.ReleaseDue(); }

 protected:
  ~AdNetworkStandIn() = default;
  AdNetworkStandIn(platform::World& world, const AdStandInOptions& options);
  // Derived stand-ins call it first in their destructor: their jobs touch their members.
  void StopDelivery() { delivery_.Stop(); }

  platform::World& world() const { return world_; }
  AdDelivery& delivery() { return delivery_; }
  // A load request: records it and draws whether it fills.
  LoadOutcome RequestLoad(platform::AdKitFormat format, const std::string& adUnitId);
  // A plausible impression value of the format, in micro-units of US dollars.
  std::int64_t RevenueMicros(platform::AdKitFormat format);
  const AdCreative& NextCreative();
  StandInAdScreen& OpenScreen(platform::AdKitFormat format, ScreenCallbacks callbacks);
  StandInAdLayout& FreeLayout();
  StandInBanner& CreateBanner(platform::Vec2 sizeDp);

 private:
  platform::World& world_;
  platform::AdStandInBehaviour behaviour_;
  const bool scriptedViewer_;
  std::mt19937 random_;
  std::size_t nextErrorCode_ = 0;
  std::vector<LoadRecord> loads_;
  std::set<std::string, std::less<>> unitIds_;  // each unit asked for, kept once for the records
  platform::Ref<StandInAdScreen> screen_;
  std::vector<platform::Ref<StandInAdLayout>> layouts_;
  AdDelivery delivery_;
};

}  // namespace engine
