#include "clash/match/ClashMatch.h"

#include "platform/runtime/WorldState.h"

namespace {

// The world's one match; a new world starts without one.
struct ClashMatchRunState {
  ClashMatch* match = nullptr;
};

}  // namespace

ClashMatch* ClashMatch::Of(platform::World& world) { return platform::WorldState<ClashMatchRunState>(world).match; }

void ClashMatch::Install(platform::World& world, ClashMatch* match) {
  platform::WorldState<ClashMatchRunState>(world).match = match;
}
