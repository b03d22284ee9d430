// A template of scene objects: a function that builds a fresh copy under a parent and returns
// its root. Scene content hands these to components that create objects while a level runs.
#pragma once

#include <functional>

namespace platform {
class GameObject;
class Transform;
class World;
}  // namespace platform

using ObjectTemplate = std::function<platform::GameObject&(platform::World& world, platform::Transform& parent)>;
