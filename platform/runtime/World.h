// The running game: its scenes and objects, its clock and random source, its log, and the
// systems (physics, input, audio, store, ...) that components reach through Get<T>(). One frame:
//   input; pending Starts; physics steps (FixedUpdate, simulation, contacts); Update; routines;
//   tweens; animation; LateUpdate; render; destroys and scene loads.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/runtime/WorldSystem.h"
#include "platform/scene/Scene.h"
#include "platform/time/Random.h"
#include "platform/time/Time.h"

namespace platform {

class Component;
class RoutineScheduler;

namespace detail {
template <typename T>
const void* TypeKey() {
  static const char key = 0;
  return &key;
}
}  // namespace detail

class World {
 public:
  explicit World(std::uint64_t seed = 1);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // --- objects ---------------------------------------------------------------------------
  // New objects go to `parent` or, without one, to the scene being built (else the active scene).
  GameObject& CreateGameObject(std::string name, Transform* parent = nullptr);
  // Destruction happens at the end of the frame; references read as none at once.
  void Destroy(GameObject& object);
  void Destroy(Component& component);
  // Keeps a root object (with its children) across every scene load.
  void DontDestroyOnLoad(GameObject& object);
  GameObject* Find(std::string_view name) const;  // first active object with this name
  // Changes whenever an object is created, destroyed, renamed or moved to another parent or
  // place among its siblings: whoever finds objects by name or path may keep what it found while
  // this stays the same.
  std::uint64_t hierarchyRevision() const { return hierarchyRevision_; }
  template <typename T>
  T* FindObjectOfType(bool includeInactive = false) const;
  template <typename T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
  // The same into `out` (cleared first), so that a caller asking every frame keeps its storage.
  template <typename T>
  void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false) const;

  // --- scenes ----------------------------------------------------------------------------
  SceneRegistry& sceneRegistry() { return registry_; }
  // Loads a registered scene at the end of this frame. Logs "scene loaded: <Name> (<i>, mode)".
  void LoadScene(int index, LoadSceneMode mode = LoadSceneMode::Single);
  void UnloadScene(int index);
  // Carries out requested scene loads now (used by hosts before the first frame).
  void FlushSceneLoads();
  Scene* activeScene() const { return activeScene_; }
  const std::vector<std::unique_ptr<Scene>>& loadedScenes() const { return scenes_; }
  Scene* FindLoadedScene(int index) const;

  // --- time, randomness, log ------------------------------------------------------------
  Time& time() { return time_; }
  const Time& time() const { return time_; }
  Random& random() { return random_; }
  Log& log() { return log_; }

  // --- systems ---------------------------------------------------------------------------
  // Registers `system` as the service for type T (often an interface it implements). Systems
  // that derive from WorldSystem also get the frame phases, in the order provided.
  template <typename T>
  T& Provide(std::unique_ptr<T> system);
  template <typename T>
  T* TryGet() const {
    for (const auto& s : services_) {
      if (s.key == detail::TypeKey<T>()) return static_cast<T*>(s.pointer);
    }
    return nullptr;
  }
  template <typename T>
  T& Get() const;

  // --- the frame -------------------------------------------------------------------------
  // Runs one whole frame that took `realSeconds` of wall time.
  void RunFrame(float realSeconds);
  void SetApplicationPaused(bool paused);
  bool applicationPaused() const { return paused_; }
  void Quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  RoutineScheduler& routines() { return *routines_; }

 private:
  friend class GameObject;
  friend class Component;
  friend class Transform;
  friend class ComponentLifecycle;

  struct Service {
    const void* key;
    void* pointer;
  };
  struct OwnedSystem {
    std::shared_ptr<void> owner;
  };
  struct PendingLoad {
    int index;
    LoadSceneMode mode;
    bool unload;
  };

  // The passes over the running components, each with its own list.
  enum FramePass : std::uint8_t { kFixedUpdatePass, kUpdatePass, kLateUpdatePass, kFramePasses };

  [[noreturn]] static void MissingService(const char* typeName);
  void Register(Component& component);
  void Unregister(Component& component);
  void MoveToScene(GameObject& object, Scene& scene);
  void MarkDestroyed(GameObject& object);
  void RunPendingStarts();
  void RunPhysicsSteps();
  template <typename F>
  void ForEachRunning(FramePass pass, F&& f);
  void ProcessDestroys();
  void DestroyNow(GameObject& object);
  void RaiseDestroy(GameObject& object);
  void Forget(GameObject& object);
  void DoLoad(const PendingLoad& load);
  Scene& AddUntitledScene();
  void DestroySceneObjects(Scene& scene);
  void CompactComponents();
  void RefreshRunning();
  // A component may have begun to run: the list of running ones is rebuilt before its next use.
  void NoteMayRun() { runningDirty_ = true; }
  // The component's class has no callback of its own for `pass`: it is dropped from that list.
  void NoteIdle(Component& component, FramePass pass);
  static bool IdleIn(const Component& component, FramePass pass);
  // A component waiting for its Start may be able to start: the next frame looks at them again.
  void NoteMayStart() { startsDue_ = true; }
  void NoteHierarchyChanged() { ++hierarchyRevision_; }
  template <typename F>
  void VisitObjects(F&& f, bool includeInactive) const;

  ComponentKinds kinds_;
  Time time_;
  Random random_;
  Log log_;
  SceneRegistry registry_;
  std::vector<std::unique_ptr<Scene>> scenes_;  // [0] is the scene of objects kept across loads
  Scene* activeScene_ = nullptr;
  Scene* buildingScene_ = nullptr;
  std::vector<Component*> components_;  // creation order; nullptr once destroyed
  std::vector<Component*> pendingStart_;
  // For each pass, the components that ran when last listed, in creation order, less those
  // found to have nothing to do in it; each is checked again as it is called, so one that
  // stopped since is skipped.
  std::array<std::vector<Component*>, kFramePasses> running_;
  std::array<bool, kFramePasses> idleFound_{};  // a listed component turned out idle in the pass
  bool runningDirty_ = true;
  bool startsDue_ = false;
  std::vector<GameObject*> objectsToDestroy_;
  std::vector<Component*> componentsToDestroy_;
  std::vector<PendingLoad> pendingLoads_;
  std::vector<Service> services_;
  std::vector<OwnedSystem> owned_;
  std::vector<WorldSystem*> systems_;
  std::unique_ptr<RoutineScheduler> routines_;
  double physicsAccumulator_ = 0;
  std::uint64_t hierarchyRevision_ = 0;
  bool paused_ = false;
  bool quitRequested_ = false;
  bool componentsDirty_ = false;
};

template <typename T>
T& World::Provide(std::unique_ptr<T> system) {
  T& ref = *system;
  services_.push_back({detail::TypeKey<T>(), system.get()});
  if constexpr (std::is_base_of_v<WorldSystem, T>) systems_.push_back(system.get());
  owned_.push_back({std::shared_ptr<void>(std::move(system))});
  return ref;
}

template <typename T>
T& World::Get() const {
  if (T* found = TryGet<T>()) return *found;
  MissingService(typeid(T).name());
}

template <typename F>
void World::VisitObjects(F&& f, bool includeInactive) const {
  struct Walker {
    F& f;
    bool includeInactive;
    bool Visit(const GameObject& o) const {
      if (o.IsDestroyed() || (!includeInactive && !o.activeInHierarchy())) return true;
      if (!f(o)) return false;
      for (const auto& child : o.children()) {
        if (!Visit(*child)) return false;
      }
      return true;
    }
  };
  Walker walker{f, includeInactive};
  for (const auto& scene : scenes_) {
    for (const auto& root : scene->rootObjects()) {
      if (!walker.Visit(*root)) return;
    }
  }
}

template <typename T>
T* World::FindObjectOfType(bool includeInactive) const {
  T* result = nullptr;
  VisitObjects(
      [&](const GameObject& o) {
        result = o.GetComponent<T>();
        return result == nullptr;
      },
      includeInactive);
  return result;
}

template <typename T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
  std::vector<T*> result;
  FindObjectsOfType(result, includeInactive);
  return result;
}

template <typename T>
void World::FindObjectsOfType(std::vector<T*>& out, bool includeInactive) const {
  out.clear();
  VisitObjects(
      [&](const GameObject& o) {
        o.GetComponents(out);
        return true;
      },
      includeInactive);
}

}  // namespace platform
