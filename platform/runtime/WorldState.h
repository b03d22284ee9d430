// State that belongs to one World but that game code reaches without an object in hand: the
// values the game keeps for a run and calls static. Each world owns at most one object of a state
// type, made from its default constructor on first use and destroyed with the world's services,
// so a new world always starts from defaults and two worlds never share a value.
//
// Static accessors find their world through CurrentWorld(): the world whose frame, scene loads,
// pause change or tear-down is running on this thread, else the only world alive on this thread.
// Code that holds several worlds at once and reads run state between frames names the world with
// a CurrentWorldScope. A world belongs to the thread that made it: game code running on another
// thread (an ad network's callback thread, say) finds no world and throws, so such code must
// reach the main thread through the dispatcher before it touches run state.
#pragma once

#include <memory>

#include "platform/runtime/World.h"

namespace platform {

// The world game code on this thread is running for; throws std::logic_error when there is none
// or when several are alive and none is running.
World& CurrentWorld();

// Makes `world` the current world of this thread for the scope's lifetime; scopes nest.
class CurrentWorldScope {
 public:
  explicit CurrentWorldScope(World& world);
  ~CurrentWorldScope();
  CurrentWorldScope(const CurrentWorldScope&) = delete;
  CurrentWorldScope& operator=(const CurrentWorldScope&) = delete;

 private:
  World* outer_;
};

// The world's state object of type T, made on first use. State objects are world services, so
// World::TryGet<T>() finds them too.
template <typename T>
T& WorldState(World& world) {
  if (T* state = world.TryGet<T>()) return *state;
  return world.Provide(std::make_unique<T>());
}

template <typename T>
T& CurrentWorldState() {
  return WorldState<T>(CurrentWorld());
}

}  // namespace platform
