/*
 * Fetches the classic run values that belong to the current world.
 */
#include "classic/ClassicRunState.h"

#include "platform/runtime/WorldState.h"

ClassicRunState& ClassicRunState::Current() { return platform::CurrentWorldState<ClassicRunState>(); }
