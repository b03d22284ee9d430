/*
 * Builds the three desktop kits, gives the world ownership of each, and returns references to the
 * consent and ping kits that last only as long as the kits do.
 */
#include "engine/sdk/consent/ProvideConsentStandIns.h"

#include <memory>

namespace engine {

ConsentStandIns ProvideConsentStandIns(platform::World& world, ConsentStandInOptions consent, TcpPingOptions ping) {
  auto consentKit = std::make_unique<ConsentStandIn>(std::move(consent), world.Get<platform::KeyValueStore>(),
                                                     world.TryGet<OverlayLayer>());
  // Taken before the move, which leaves consentKit null.
  ConsentStandIn& consentRef = *consentKit;
  world.Provide<platform::ConsentKit>(std::move(consentKit));
  auto pingKit = std::make_unique<TcpPingKit>(ping);
  TcpPingKit& pingRef = *pingKit;
  world.Provide<platform::PingKit>(std::move(pingKit));
  world.Provide<platform::PermissionKit>(std::make_unique<PermissionStandIn>());
  return {consentRef, pingRef};
}

}  // namespace engine
