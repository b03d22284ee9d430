#include "engine/physics/InstallPhysics.h"

#include <LinearMath/btAlignedAllocator.h>
#include <new>

#include "engine/physics/PhysicsQueries.h"
#include "engine/physics/PhysicsWorld.h"
#include "platform/object/Component.h"
#include "platform/runtime/World.h"

namespace engine {

namespace {

// Bullet's heap goes through the C++ allocator like the rest of the engine's, so that allocation
// counts (and any replacement allocator) cover the simulation too. Set before Bullet allocates.
void RouteBulletAllocations() {
  btAlignedAllocSetCustom(
      +[](std::size_t size) { return ::operator new(size); }, +[](void* block) { ::operator delete(block); });
}

}  // namespace

platform::Physics& InstallPhysics(platform::World& world) {
  RouteBulletAllocations();
  PhysicsWorld& simulation = world.Provide<PhysicsWorld>(std::make_unique<PhysicsWorld>(world));
  return world.Provide<platform::Physics>(std::make_unique<PhysicsQueries>(simulation));
}

}  // namespace engine
