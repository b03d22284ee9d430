// The values classic mode keeps for one run without storing them, one set per world (see
// core/GameRunState.h for the game's own): the environment sound the classic screens mute.
// Main thread only (platform/runtime/WorldState.h).
#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/core/Ref.h"

struct ClassicRunState {
  // EnvironmentSound; reads as none once its scene is gone.
  platform::Ref<platform::AudioSource> environmentSound;

  // The current world's set, made on first use.
  static ClassicRunState& Current();
};
