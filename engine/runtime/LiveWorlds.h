// The worlds alive on this thread, kept by World itself for CurrentWorld()'s fallback to the
// only live world (platform/runtime/WorldState.h).
#pragma once

namespace platform {

class World;

void AddLiveWorld(World& world);
void RemoveLiveWorld(World& world);

}  // namespace platform
