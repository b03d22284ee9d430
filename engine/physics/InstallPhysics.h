// Puts a Bullet physics simulation into a world: the stepping system and the platform::Physics
// query service. Install before creating physics components.
#pragma once

namespace platform {
class Physics;
class World;
}  // namespace platform

namespace engine {

platform::Physics& InstallPhysics(platform::World& world);

}  // namespace engine
