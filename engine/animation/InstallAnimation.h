// Adds the animation system to a world (once, before the first frame).
#pragma once

namespace platform {
class Animations;
class World;
}  // namespace platform

namespace engine {

platform::Animations& InstallAnimation(platform::World& world);

}  // namespace engine
