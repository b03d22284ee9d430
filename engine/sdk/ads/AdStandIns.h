// Puts the desktop stand-ins of the two ad networks into a world, as the AdMob-like and
// MAX-like kits, with the end-of-frame pump that hands their due answers to their threads.
// Provide them with the other service stand-ins, before the services package.
#pragma once

#include "engine/sdk/ads/AdMobStandIn.h"
#include "engine/sdk/ads/MaxStandIn.h"
#include "platform/runtime/World.h"

namespace engine {

struct AdStandInsOptions {
  AdStandInOptions admob;
  AdStandInOptions max;
};

struct AdStandIns {
  AdMobStandIn& admob;
  MaxStandIn& max;

  // Blocks until both networks raised every answer due so far (tests keep frames deterministic).
  void WaitUntilIdle() const {
    admob.WaitUntilIdle();
    max.WaitUntilIdle();
  }
};

AdStandIns ProvideAdStandIns(platform::World& world, const AdStandInsOptions& options);

}  // namespace engine
