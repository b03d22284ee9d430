// Blocks until every desktop stand-in that app::InstallServices puts into a world has raised the
// answers due so far: remote configuration, both ad networks, the consent platform and the ping
// probe. A launch that waits on this before each frame sees the same answers in the same frame
// however busy the machine is, so its ads and pop-ups open when they did on the last run.
#pragma once

#include "engine/sdk/RemoteConfigStandIn.h"
#include "engine/sdk/ads/AdMobStandIn.h"
#include "engine/sdk/ads/MaxStandIn.h"
#include "engine/sdk/consent/ConsentStandIn.h"
#include "engine/sdk/consent/TcpPingKit.h"
#include "platform/runtime/World.h"

namespace testsupport {

inline void WaitForStandIns(platform::World& world) {
  static_cast<engine::RemoteConfigStandIn&>(world.Get<platform::RemoteConfigKit>()).WaitUntilIdle();
  static_cast<engine::AdMobStandIn&>(world.Get<platform::AdMobKit>()).WaitUntilIdle();
  static_cast<engine::MaxStandIn&>(world.Get<platform::AdMaxKit>()).WaitUntilIdle();
  static_cast<engine::ConsentStandIn&>(world.Get<platform::ConsentKit>()).WaitUntilIdle();
  static_cast<engine::TcpPingKit&>(world.Get<platform::PingKit>()).WaitUntilIdle();
}

}  // namespace testsupport
