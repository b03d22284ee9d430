// The values classic mode keeps for one run without storing them, one set per world (see
// core/GameRunState.h for the game's own): the environment sound the classic screens mute, and
// the scored-hit event presentation listens to without reaching into the arrows.
// Main thread only (platform/runtime/WorldState.h).
#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/math/Math.h"

struct ClassicRunState {
  // EnvironmentSound; reads as none once its scene is gone.
  platform::Ref<platform::AudioSource> environmentSound;

  // Raised by every arrow that earns points: the points and the world point where it struck.
  platform::Event<int, platform::Vec3> scoredHit;

  // The current world's set, made on first use.
  static ClassicRunState& Current();
};
