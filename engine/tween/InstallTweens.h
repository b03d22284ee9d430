// Adds the tween system to a world (once, before the first frame).
#pragma once

namespace platform {
class Tweens;
class World;
}  // namespace platform

namespace engine {

platform::Tweens& InstallTweens(platform::World& world);

}  // namespace engine
