/*
 * Finds the world that run state on the calling thread belongs to. A running world set by a
 * CurrentWorldScope wins; without one, the thread's single live world is used, and none or several
 * throw std::logic_error.
 */
#include "platform/runtime/WorldState.h"

#include <algorithm>
#include <cassert>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/runtime/LiveWorlds.h"

namespace platform {
namespace {

// Per thread: a world belongs to the thread that made it, and game code elsewhere has none.
thread_local std::vector<World*> liveWorlds;
thread_local World* runningWorld = nullptr;

}  // namespace

void AddLiveWorld(World& world) { liveWorlds.push_back(&world); }

void RemoveLiveWorld(World& world) {
  const auto found = std::find(liveWorlds.begin(), liveWorlds.end(), &world);
  assert(found != liveWorlds.end() && "a world is destroyed on the thread that made it");
  if (found != liveWorlds.end()) liveWorlds.erase(found);
}

World& CurrentWorld() {
  if (runningWorld) return *runningWorld;
  if (liveWorlds.size() == 1) return *liveWorlds.front();
  if (liveWorlds.empty()) throw std::logic_error("run state used on a thread without a world");
  throw std::logic_error(std::to_string(liveWorlds.size()) +
                         " worlds alive and none running: name one with a CurrentWorldScope");
}

// Saving the outer world lets scopes nest: each destructor puts back what its constructor found,
// so scopes must end in reverse order, on the thread that opened them.
CurrentWorldScope::CurrentWorldScope(World& world) : outer_(runningWorld) { runningWorld = &world; }

CurrentWorldScope::~CurrentWorldScope() { runningWorld = outer_; }

}  // namespace platform
