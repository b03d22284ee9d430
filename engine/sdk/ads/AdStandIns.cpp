#include "engine/sdk/ads/AdStandIns.h"

#include <memory>

#include "platform/runtime/WorldSystem.h"

namespace engine {

namespace {

class AdStandInPump final : public platform::WorldSystem {
 public:
  AdStandInPump(AdMobStandIn& admob, MaxStandIn& max) : admob_(admob), max_(max) {}
  void OnEndOfFrame() override {
    admob_.ReleaseDue();
    max_.ReleaseDue();
  }

 private:
  AdMobStandIn& admob_;
  MaxStandIn& max_;
};

}  // namespace

AdStandIns ProvideAdStandIns(platform::World& world, const AdStandInsOptions& options) {
  auto admob = std::make_unique<AdMobStandIn>(world, options.admob);
  auto max = std::make_unique<MaxStandIn>(world, options.max);
  // Taken before the moves below empty the pointers; the pump and the returned struct hold plain
  // references.
  AdMobStandIn& admobRef = *admob;
  MaxStandIn& maxRef = *max;
  world.Provide<platform::AdMobKit>(std::move(admob));
  world.Provide<platform::AdMaxKit>(std::move(max));
  world.Provide(std::make_unique<AdStandInPump>(admobRef, maxRef));
  return {admobRef, maxRef};
}

}  // namespace engine
