// A loaded scene: the root objects that a scene builder created. Scenes are registered by their
// number and loaded through World::LoadScene, replacing the loaded scenes or added to them.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class GameObject;
class World;
class Scene;

enum class LoadSceneMode { Single, Additive };

// Builds a scene's objects. Runs while `scene` is the one new objects go to.
using SceneBuilder = std::function<void(World& world, Scene& scene)>;

class Scene {
 public:
  Scene(std::string name, int buildIndex);
  ~Scene();

  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }
  const std::vector<std::unique_ptr<GameObject>>& rootObjects() const { return roots_; }

 private:
  friend class World;
  friend class GameObject;
  friend class Transform;

  std::string name_;
  int buildIndex_;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

class SceneRegistry {
 public:
  struct Entry {
    int index;
    std::string name;
    SceneBuilder builder;
  };

  void Register(int index, std::string name, SceneBuilder builder);
  const Entry* Find(int index) const;
  const Entry* Find(std::string_view name) const;
  const std::map<int, Entry>& entries() const { return entries_; }

 private:
  std::map<int, Entry> entries_;
};

}  // namespace platform
