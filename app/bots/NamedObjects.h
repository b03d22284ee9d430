// The objects of the loaded scenes that carry one of a few names, active or not, in the world's
// order, kept from one search per scene visit: searching the whole world every frame cost
// self-play a quarter of its time. The search runs again when the loaded scenes change (a load,
// an unload, a root object more or less) or a kept object is destroyed. An object made later
// inside an existing one is seen at the next search only: the controls the bots look for are
// built with their scenes and shown or hidden, which Find sees at once.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/object/GameObject.h"

namespace platform {
class Scene;
class World;
}  // namespace platform

namespace app {

template <typename T>
bool AnyDestroyed(const std::vector<platform::Ref<T>>& kept) {
  return std::ranges::any_of(kept, [](const platform::Ref<T>& ref) { return !ref; });
}

class NamedObjects {
 public:
  explicit NamedObjects(std::vector<std::string> names) : names_(std::move(names)) {}

  // Searches again when the scenes changed, a kept object is gone or `force` says so (the
  // caller keeps more of the scene, and some of it is gone); true when it searched.
  bool Refresh(const platform::World& world, bool force = false);
  // The first active object of this name, as World::Find answers it.
  platform::GameObject* Find(std::string_view name) const;
  // Refresh, then Find: for a caller that keeps nothing else of the scene.
  platform::GameObject* Find(const platform::World& world, std::string_view name);
  const std::vector<platform::Ref<platform::GameObject>>& objects() const { return objects_; }

 private:
  struct SceneMark {
    const platform::Scene* scene;
    std::size_t roots;
    platform::Ref<platform::GameObject> firstRoot;  // gone when the scene was built anew in its place
  };

  bool ScenesChanged(const platform::World& world) const;
  void Collect(platform::GameObject& object);

  std::vector<std::string> names_;
  std::vector<platform::Ref<platform::GameObject>> objects_;
  std::vector<SceneMark> scenes_;
  bool searched_ = false;
};

}  // namespace app
