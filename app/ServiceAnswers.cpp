/*
 * Looks up five service kits in the world once, at construction, so that each later wait goes
 * straight to them.
 */
#include "app/ServiceAnswers.h"

#include "engine/sdk/RemoteConfigStandIn.h"
#include "engine/sdk/ads/AdMobStandIn.h"
#include "engine/sdk/ads/MaxStandIn.h"
#include "engine/sdk/consent/ConsentStandIn.h"
#include "engine/sdk/consent/TcpPingKit.h"
#include "platform/runtime/World.h"

namespace app {

ServiceAnswers::ServiceAnswers(platform::World& world)
    : remoteConfig_(static_cast<engine::RemoteConfigStandIn&>(world.Get<platform::RemoteConfigKit>())),
      admob_(static_cast<engine::AdMobStandIn&>(world.Get<platform::AdMobKit>())),
      max_(static_cast<engine::MaxStandIn&>(world.Get<platform::AdMaxKit>())),
      consent_(static_cast<engine::ConsentStandIn&>(world.Get<platform::ConsentKit>())),
      ping_(static_cast<engine::TcpPingKit&>(world.Get<platform::PingKit>())) {}

void ServiceAnswers::AwaitDue() const {
  remoteConfig_.WaitUntilIdle();
  admob_.WaitUntilIdle();
  max_.WaitUntilIdle();
  consent_.WaitUntilIdle();
  ping_.WaitUntilIdle();
}

}  // namespace app
