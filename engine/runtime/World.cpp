/*
 * Owns the scenes, objects and routines and drives them, together with the systems, one frame at a
 * time. Components are registered in creation order, and each pass runs from a list drawn from
 * that registry. Destroying and scene loading are queued requests, carried out by FlushSceneLoads
 * towards the end of RunFrame. Since callbacks may create, enable or destroy objects in the middle
 * of a pass, registry slots are emptied first and compacted later, and loops go by index.
 */
#include "platform/runtime/World.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "engine/runtime/ComponentLifecycle.h"
#include "engine/runtime/LiveWorlds.h"
#include "engine/runtime/RoutineScheduler.h"
#include "platform/object/Component.h"
#include "platform/runtime/WorldState.h"

namespace platform {
namespace {

constexpr int kKeptSceneIndex = -1;
constexpr int kUntitledSceneIndex = -2;

std::unique_ptr<GameObject>* FindOwner(std::vector<std::unique_ptr<GameObject>>& list, const GameObject& o) {
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &o; });
  return it == list.end() ? nullptr : &*it;
}

}  // namespace

World::World(std::uint64_t seed) : random_(seed), routines_(std::make_unique<RoutineScheduler>(*this)) {
  // The kept scene must stay at the front: DontDestroyOnLoad and DoLoad recognise it by that
  // place, and a Single load keeps just that slot.
  scenes_.push_back(std::make_unique<Scene>("DontDestroyOnLoad", kKeptSceneIndex));
  activeScene_ = &AddUntitledScene();
  components_.reserve(1024);
  pendingStart_.reserve(256);
  for (std::vector<Component*>& list : running_) list.reserve(1024);
  AddLiveWorld(*this);
}

World::~World() {
  // Objects first, while the systems they talk to in OnDestroy still exist; then systems in the
  // reverse order of their provision.
  {
    const CurrentWorldScope running(*this);
    for (auto& scene : scenes_) DestroySceneObjects(*scene);
  }
  scenes_.clear();
  // Released before the systems, since destroying a suspended routine runs the destructors of its
  // locals, which may still use them.
  routines_.reset();
  systems_.clear();
  services_.clear();
  while (!owned_.empty()) owned_.pop_back();
  RemoveLiveWorld(*this);
}

void World::MissingService(const char* typeName) {
  throw std::logic_error(std::string("world has no system of type ") + typeName);
}

// --- objects -----------------------------------------------------------------------------

GameObject& World::CreateGameObject(std::string name, Transform* parent) {
  auto object = std::make_unique<GameObject>(*this, std::move(name));
  GameObject& ref = *object;
  if (parent) {
    GameObject& parentObject = parent->gameObject();
    ref.parent_ = &parentObject;
    ref.scene_ = parentObject.scene_;
    parentObject.children_.push_back(std::move(object));
  } else {
    // While a builder runs, its root objects go to the scene being built, even if another one is
    // active.
    Scene* scene = buildingScene_ ? buildingScene_ : activeScene_;
    ref.scene_ = scene;
    scene->roots_.push_back(std::move(object));
  }
  ref.RefreshActiveInHierarchy();
  NoteHierarchyChanged();
  return ref;
}

void World::Register(Component& component) {
  component.createdFrame_ = time_.frameCount;
  // Both indices are slots in the lists, so that Unregister needs no search.
  component.registryIndex_ = components_.size();
  components_.push_back(&component);
  component.pendingIndex_ = pendingStart_.size();
  pendingStart_.push_back(&component);
  NoteMayStart();
}

void World::Unregister(Component& component) {
  NoteMayRun();  // it may be listed as running
  // The slot is emptied, not erased, because a pass may be walking components_ by index. Comparing
  // the pointer first keeps an outdated index from clearing another component's slot.
  if (component.registryIndex_ < components_.size() && components_[component.registryIndex_] == &component) {
    components_[component.registryIndex_] = nullptr;
    componentsDirty_ = true;
  }
  // A scene's unload destroys many components that never started: each finds its slot at once.
  if (!component.started_ && component.pendingIndex_ < pendingStart_.size() &&
      pendingStart_[component.pendingIndex_] == &component) {
    pendingStart_[component.pendingIndex_] = nullptr;
  }
}

void World::MoveToScene(GameObject& object, Scene& scene) {
  object.scene_ = &scene;
  for (const auto& child : object.children_) MoveToScene(*child, scene);
}

// Marks the whole subtree and expires its references at once, while the memory stays until the
// queue is processed. A later Destroy of a marked child returns early, so one queue entry stands
// for the tree.
void World::MarkDestroyed(GameObject& object) {
  NoteHierarchyChanged();
  object.destroyRequested_ = true;
  object.ExpireReferences();
  for (const auto& c : object.components_) {
    c->destroyRequested_ = true;
    c->ExpireReferences();
  }
  for (const auto& child : object.children_) MarkDestroyed(*child);
}

void World::Destroy(GameObject& object) {
  if (object.destroyRequested_) return;
  MarkDestroyed(object);
  objectsToDestroy_.push_back(&object);
}

void World::Destroy(Component& component) {
  if (component.destroyRequested_) return;
  component.destroyRequested_ = true;
  component.ExpireReferences();
  componentsToDestroy_.push_back(&component);
}

void World::DontDestroyOnLoad(GameObject& object) {
  // Works on the root, so passing a child keeps the whole tree it belongs to.
  GameObject& root = object.transform().root().gameObject();
  Scene& kept = *scenes_.front();
  if (root.scene_ == &kept) return;
  std::unique_ptr<GameObject>* owner = FindOwner(root.scene_->roots_, root);
  if (!owner) return;
  std::unique_ptr<GameObject> moved = std::move(*owner);
  std::erase(root.scene_->roots_, nullptr);
  kept.roots_.push_back(std::move(moved));
  MoveToScene(root, kept);
}

GameObject* World::Find(std::string_view name) const {
  GameObject* result = nullptr;
  VisitObjects(
      [&](const GameObject& o) {
        if (o.name() == name) result = const_cast<GameObject*>(&o);
        return result == nullptr;
      },
      false);
  return result;
}

void World::RaiseDestroy(GameObject& object) {
  const auto& components = object.components_;
  for (std::size_t i = 0; i < components.size(); ++i) ComponentLifecycle::Destroy(*components[i]);
  for (std::size_t i = 0; i < object.children_.size(); ++i) RaiseDestroy(*object.children_[i]);
}

// Entries are nulled, not erased, as ProcessDestroys may be counting through these queues. Without
// this, a component queued on its own would leave a dangling pointer once its object is freed.
void World::Forget(GameObject& object) {
  std::replace(objectsToDestroy_.begin(), objectsToDestroy_.end(), &object, static_cast<GameObject*>(nullptr));
  for (const auto& c : object.components_) {
    std::replace(componentsToDestroy_.begin(), componentsToDestroy_.end(), c.get(), static_cast<Component*>(nullptr));
  }
  for (const auto& child : object.children_) Forget(*child);
}

// The order matters: callbacks run while the whole subtree still exists, the queues forget it, and
// then it is freed. The owner is looked up after the callbacks because they may have changed the
// list.
void World::DestroyNow(GameObject& object) {
  if (!object.destroyRequested_) MarkDestroyed(object);
  RaiseDestroy(object);
  Forget(object);
  auto& list = object.parent_ ? object.parent_->children_ : object.scene_->roots_;
  if (std::unique_ptr<GameObject>* owner = FindOwner(list, object)) {
    std::unique_ptr<GameObject> doomed = std::move(*owner);
    std::erase(list, nullptr);
  }
}

void World::ProcessDestroys() {
  // OnDestroy may destroy further objects: keep going until both queues are drained.
  while (!componentsToDestroy_.empty() || !objectsToDestroy_.empty()) {
    // The size is read on each round, so components queued by a callback are handled in the same
    // sweep.
    for (std::size_t i = 0; i < componentsToDestroy_.size(); ++i) {
      Component* c = componentsToDestroy_[i];
      if (!c) continue;
      componentsToDestroy_[i] = nullptr;
      ComponentLifecycle::Destroy(*c);
      auto& list = c->gameObject_->components_;
      std::erase_if(list, [c](const auto& p) { return p.get() == c; });
    }
    componentsToDestroy_.clear();
    for (std::size_t i = 0; i < objectsToDestroy_.size(); ++i) {
      if (GameObject* o = objectsToDestroy_[i]) DestroyNow(*o);
    }
    objectsToDestroy_.clear();
  }
}

// --- scenes ------------------------------------------------------------------------------

void World::LoadScene(int index, LoadSceneMode mode) { pendingLoads_.push_back({index, mode, false}); }

void World::UnloadScene(int index) { pendingLoads_.push_back({index, LoadSceneMode::Additive, true}); }

void World::FlushSceneLoads() {
  const CurrentWorldScope running(*this);
  ProcessDestroys();
  // A builder may ask for further loads; they are carried out in order.
  for (std::size_t i = 0; i < pendingLoads_.size(); ++i) {
    // A copy, because a builder that asks for another load appends to pendingLoads_ and may move
    // its storage.
    const PendingLoad load = pendingLoads_[i];
    DoLoad(load);
    ProcessDestroys();
  }
  pendingLoads_.clear();
}

Scene& World::AddUntitledScene() {
  scenes_.push_back(std::make_unique<Scene>("Untitled", kUntitledSceneIndex));
  return *scenes_.back();
}

Scene* World::FindLoadedScene(int index) const {
  for (const auto& scene : scenes_) {
    if (scene->buildIndex() == index) return scene.get();
  }
  return nullptr;
}

// Callbacks reach all roots before anything is freed, so an OnDestroy can still use other objects
// of its scene.
void World::DestroySceneObjects(Scene& scene) {
  for (std::size_t i = 0; i < scene.roots_.size(); ++i) {
    GameObject& root = *scene.roots_[i];
    if (!root.destroyRequested_) MarkDestroyed(root);
    RaiseDestroy(root);
  }
  for (const auto& root : scene.roots_) Forget(*root);
  scene.roots_.clear();
}

void World::DoLoad(const PendingLoad& load) {
  if (load.unload) {
    Scene* scene = FindLoadedScene(load.index);
    // An unload of index -1 would find the kept scene, so that one is refused here.
    if (!scene || scene == scenes_.front().get()) return;
    DestroySceneObjects(*scene);
    std::erase_if(scenes_, [scene](const auto& s) { return s.get() == scene; });
    // New objects must never land among the kept ones.
    if (activeScene_ == scene) activeScene_ = scenes_.size() > 1 ? scenes_.back().get() : &AddUntitledScene();
    return;
  }
  // Looked up before anything is torn down: an unregistered index leaves the loaded scenes as they
  // are, even for a Single load.
  const SceneRegistry::Entry* entry = registry_.Find(load.index);
  if (!entry) {
    log_.Error(std::string("scene not registered: ").append(std::to_string(load.index)));
    return;
  }
  if (load.mode == LoadSceneMode::Single) {
    for (std::size_t i = 1; i < scenes_.size(); ++i) DestroySceneObjects(*scenes_[i]);
    scenes_.resize(1);
  }
  scenes_.push_back(std::make_unique<Scene>(entry->name, entry->index));
  Scene& scene = *scenes_.back();
  if (load.mode == LoadSceneMode::Single) activeScene_ = &scene;
  // Put back after the builder, so that new root objects go to the active scene again. An additive
  // load leaves activeScene_ alone.
  Scene* outer = buildingScene_;
  buildingScene_ = &scene;
  entry->builder(*this, scene);
  buildingScene_ = outer;
  std::string line = "scene loaded: ";
  line.append(entry->name).append(" (").append(std::to_string(entry->index)).append(", ");
  line.append(load.mode == LoadSceneMode::Single ? "single)" : "additive)");
  log_.Write(line);
}

// --- the frame ---------------------------------------------------------------------------

bool World::IdleIn(const Component& component, FramePass pass) { return (component.idlePasses_ >> pass) & 1u; }

// One bit per pass: noting pass 1 sets the bit of value 2. The component stays listed until the
// next ForEachRunning of that pass sweeps it out, so a list is not changed while it is being
// walked.
void World::NoteIdle(Component& component, FramePass pass) {
  component.idlePasses_ |= static_cast<std::uint8_t>(1u << pass);
  idleFound_[pass] = true;
}

// Rebuilds the lists in registry order, which ForEachRunning relies on to continue in components_
// after the last one called.
void World::RefreshRunning() {
  if (!runningDirty_) return;
  for (std::vector<Component*>& list : running_) list.clear();
  for (Component* c : components_) {
    if (!c || !ComponentLifecycle::Runs(*c)) continue;
    for (unsigned pass = 0; pass < kFramePasses; ++pass) {
      if (!IdleIn(*c, static_cast<FramePass>(pass))) running_[pass].push_back(c);
    }
  }
  idleFound_ = {};
  runningDirty_ = false;
}

// Walks the pass's own list until a call sets runningDirty_, then continues through components_
// itself. If slots 1 and 4 of 0 to 5 are listed and the call on 1 changes something, next is 2, so
// 2 to 5 are checked.
template <typename F>
void World::ForEachRunning(FramePass pass, F&& f) {
  // Components added during the loop wait for their Start on the next frame.
  const std::size_t count = components_.size();
  RefreshRunning();
  std::vector<Component*>& running = running_[pass];
  if (idleFound_[pass]) {
    std::erase_if(running, [pass](const Component* c) { return IdleIn(*c, pass); });
    idleFound_[pass] = false;
  }
  std::size_t next = 0;  // into components_, past the last one called
  for (std::size_t i = 0; i < running.size() && !runningDirty_; ++i) {
    Component* c = running[i];
    next = c->registryIndex_ + 1;  // read first: the call may destroy c
    if (ComponentLifecycle::Runs(*c)) f(*c);
  }
  if (!runningDirty_) return;
  // A callback enabled, activated or removed components: the rest of the pass checks them all,
  // so one enabled further on still runs in this pass.
  for (std::size_t i = next; i < count; ++i) {
    Component* c = components_[i];
    if (c && !IdleIn(*c, pass) && ComponentLifecycle::Runs(*c)) f(*c);
  }
}

void World::RunPendingStarts() {
  // Most waiting components sit on inactive objects: only a new component, an enable or an
  // activation can let one start, so otherwise they are not looked at.
  if (!startsDue_) return;
  // Cleared before the loop, so that a component created or enabled during a Start can raise it
  // again for the next frame.
  startsDue_ = false;
  const std::size_t count = pendingStart_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = pendingStart_[i];
    if (!c) continue;
    if (ComponentLifecycle::CanStart(*c, time_.frameCount)) {
      pendingStart_[i] = nullptr;
      NoteMayRun();
      ComponentLifecycle::Start(*c);
    } else if (c->createdFrame_ >= time_.frameCount) {
      NoteMayStart();  // created this frame: it may start on the next
    }
  }
  std::size_t kept = 0;
  for (Component* c : pendingStart_) {
    if (!c) continue;
    // Unregister finds the slot by this index, so it must follow the compaction.
    c->pendingIndex_ = kept;
    pendingStart_[kept++] = c;
  }
  pendingStart_.resize(kept);
}

void World::RunPhysicsSteps() {
  // Game time was already clamped by maximumDeltaTime, which bounds the steps of a long frame;
  // every step owed is run, so physics never loses time against the clock.
  if (time_.fixedDeltaTime <= 0) return;
  // With a fixed step of 0.02 and a frame of 0.05, two steps run and 0.01 carries over. The 1e-9
  // lets through a step that rounding left slightly short.
  physicsAccumulator_ += time_.deltaTime;
  const float frameDelta = time_.deltaTime;
  while (physicsAccumulator_ + 1e-9 >= time_.fixedDeltaTime) {
    physicsAccumulator_ -= time_.fixedDeltaTime;
    time_.inFixedStep = true;
    // Code reading deltaTime during a step gets the fixed step; the frame's value is put back
    // afterwards for Update and the later passes.
    time_.deltaTime = time_.fixedDeltaTime;
    ForEachRunning(kFixedUpdatePass, [](Component& c) { ComponentLifecycle::FixedUpdate(c); });
    for (WorldSystem* s : systems_) s->OnPhysicsStep(time_.fixedDeltaTime);
    time_.fixedTime += time_.fixedDeltaTime;
    time_.inFixedStep = false;
    time_.deltaTime = frameDelta;
  }
}

// Erasing keeps the order, so the indices still follow creation order. RunFrame calls this when
// its passes are over.
void World::CompactComponents() {
  if (!componentsDirty_) return;
  std::erase(components_, nullptr);
  for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->registryIndex_ = i;
  componentsDirty_ = false;
}

void World::RunFrame(float realSeconds) {
  const CurrentWorldScope running(*this);
  time_.frameCount += 1;
  time_.unscaledDeltaTime = realSeconds;
  time_.unscaledTime += realSeconds;
  // The clamp comes before the scale: 0.5 real seconds with a maximum of 0.1 and a scale of 2 give
  // 0.2 of game time, while unscaledTime gains the full 0.5.
  time_.deltaTime = std::min(realSeconds, time_.maximumDeltaTime) * time_.timeScale;
  time_.time += time_.deltaTime;

  for (WorldSystem* s : systems_) s->OnInput();
  RunPendingStarts();
  RunPhysicsSteps();
  ForEachRunning(kUpdatePass, [](Component& c) { ComponentLifecycle::Update(c); });
  // Placed so that LateUpdate sees what both Update and the routines did in this frame.
  routines_->Step();
  for (WorldSystem* s : systems_) s->OnTweens();
  for (WorldSystem* s : systems_) s->OnAnimation();
  ForEachRunning(kLateUpdatePass, [](Component& c) { ComponentLifecycle::LateUpdate(c); });
  for (WorldSystem* s : systems_) s->OnRender();
  FlushSceneLoads();
  CompactComponents();
  for (WorldSystem* s : systems_) s->OnEndOfFrame();
}

void World::SetApplicationPaused(bool paused) {
  if (paused_ == paused) return;
  const CurrentWorldScope running(*this);
  // Set before the callbacks, so that asking for the same state from inside one does nothing.
  // Components added by a callback lie past count and are not told.
  paused_ = paused;
  const std::size_t count = components_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (Component* c = components_[i]) ComponentLifecycle::ApplicationPause(*c, paused);
  }
  for (WorldSystem* s : systems_) s->OnApplicationPause(paused);
}

}  // namespace platform
