/*
 * Looks up the run values belonging to the current world.
 */
#include "core/GameRunState.h"

#include "platform/runtime/WorldState.h"

GameRunState& GameRunState::Current() { return platform::CurrentWorldState<GameRunState>(); }
