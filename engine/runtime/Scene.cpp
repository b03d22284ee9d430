/*
 * Holds a scene's name and build index, and the registry of builders that fill scenes when they
 * are loaded.
 */
#include "platform/scene/Scene.h"

#include "platform/object/GameObject.h"

namespace platform {

Scene::Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() = default;

// Registering an index again replaces its entry.
void SceneRegistry::Register(int index, std::string name, SceneBuilder builder) {
  entries_[index] = Entry{index, std::move(name), std::move(builder)};
}

const SceneRegistry::Entry* SceneRegistry::Find(int index) const {
  const auto it = entries_.find(index);
  return it == entries_.end() ? nullptr : &it->second;
}

// Entries with equal names are allowed; the first one met is returned.
const SceneRegistry::Entry* SceneRegistry::Find(std::string_view name) const {
  for (const auto& [index, entry] : entries_) {
    if (entry.name == name) return &entry;
  }
  return nullptr;
}

}  // namespace platform
