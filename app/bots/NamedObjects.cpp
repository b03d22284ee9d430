/*
 * Keeps the objects with the wanted names from all loaded scenes, so that a lookup scans a short
 * list instead of whole trees. Refresh walks the trees again only on the first call, when forced,
 * when a kept object was destroyed, or when the scene marks differ.
 */
#include "app/bots/NamedObjects.h"

#include "platform/runtime/World.h"

namespace app {

namespace {

platform::Ref<platform::GameObject> FirstRoot(const platform::Scene& scene) {
  return scene.rootObjects().empty() ? nullptr : scene.rootObjects().front().get();
}

}  // namespace

// Marks cover only the scene, its root count and its first root; changes deeper in a tree go
// unnoticed here.
bool NamedObjects::ScenesChanged(const platform::World& world) const {
  const auto& loaded = world.loadedScenes();
  if (loaded.size() != scenes_.size()) return true;
  for (std::size_t i = 0; i < loaded.size(); ++i) {
    const SceneMark& mark = scenes_[i];
    if (mark.scene != loaded[i].get() || mark.roots != loaded[i]->rootObjects().size() ||
        mark.firstRoot != FirstRoot(*loaded[i]))
      return true;
  }
  return false;
}

// True means the list was rebuilt, so callers can renew what they gathered alongside it.
bool NamedObjects::Refresh(const platform::World& world, bool force) {
  if (searched_ && !force && !AnyDestroyed(objects_) && !ScenesChanged(world)) return false;
  searched_ = true;
  objects_.clear();
  scenes_.clear();
  for (const auto& scene : world.loadedScenes()) {
    scenes_.push_back({scene.get(), scene->rootObjects().size(), FirstRoot(*scene)});
    for (const auto& root : scene->rootObjects()) Collect(*root);
  }
  return true;
}

// Inactive objects are kept too, since Find tests activity at each lookup.
void NamedObjects::Collect(platform::GameObject& object) {
  if (object.IsDestroyed()) return;
  if (std::ranges::find(names_, object.name()) != names_.end()) objects_.emplace_back(object);
  for (const auto& child : object.children()) Collect(*child);
}

platform::GameObject* NamedObjects::Find(std::string_view name) const {
  for (const auto& kept : objects_) {
    platform::GameObject* object = kept.get();
    if (object && object->activeInHierarchy() && object->name() == name) return object;
  }
  return nullptr;
}

platform::GameObject* NamedObjects::Find(const platform::World& world, std::string_view name) {
  Refresh(world);
  return Find(name);
}

}  // namespace app
