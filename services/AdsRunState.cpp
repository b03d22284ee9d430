/*
 * Looks up the AdsRunState set that belongs to the current world.
 */
#include "services/AdsRunState.h"

#include "platform/runtime/WorldState.h"

namespace KestrowMediation {

AdsRunState& AdsRunState::Current() { return platform::CurrentWorldState<AdsRunState>(); }

}  // namespace KestrowMediation
