#include "engine/physics/InstallPhysics.h"

#include "engine/physics/PhysicsQueries.h"
#include "engine/physics/PhysicsWorld.h"
#include "platform/object/Component.h"
#include "platform/runtime/World.h"

namespace engine {

platform::Physics& InstallPhysics(platform::World& world) {
  PhysicsWorld& simulation = world.Provide<PhysicsWorld>(std::make_unique<PhysicsWorld>(world));
  return world.Provide<platform::Physics>(std::make_unique<PhysicsQueries>(simulation));
}

}  // namespace engine
