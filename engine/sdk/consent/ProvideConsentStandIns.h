// Puts the desktop stand-ins of the consent and connectivity services into a world: the consent
// platform (its form on the overlay layer when the world has one), the ping probe and the
// runtime permissions. Provide the key-value store first, and the overlays for a form a player
// answers.
#pragma once

#include "engine/sdk/consent/ConsentStandIn.h"
#include "engine/sdk/consent/PermissionStandIn.h"
#include "engine/sdk/consent/TcpPingKit.h"
#include "platform/runtime/World.h"

namespace engine {

struct ConsentStandIns {
  ConsentStandIn& consent;
  TcpPingKit& ping;
};

ConsentStandIns ProvideConsentStandIns(platform::World& world, ConsentStandInOptions consent, TcpPingOptions ping);

}  // namespace engine
