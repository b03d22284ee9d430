#include "engine/runtime/ComponentLifecycle.h"

#include "engine/runtime/RoutineScheduler.h"
#include "platform/runtime/World.h"

namespace platform {
namespace {

template <typename F>
void ForEachLiveComponent(GameObject& object, F&& f) {
  // Index loop: a callback may add components to the same object.
  const auto& components = object.components();
  for (std::size_t i = 0; i < components.size(); ++i) {
    Component& c = *components[i];
    if (!c.IsDestroyed() && c.isActiveAndEnabled()) f(c);
  }
}

// Every component of the object, then of each active child, depth first. Index loops: a
// callback may add components or children on the way.
void ForEachInActiveHierarchy(GameObject& object, void (*f)(Component&)) {
  const auto& components = object.components();
  for (std::size_t i = 0; i < components.size(); ++i) f(*components[i]);
  for (std::size_t i = 0; i < object.children().size(); ++i) {
    GameObject& child = *object.children()[i];
    if (child.activeSelf()) ForEachInActiveHierarchy(child, f);
  }
}

}  // namespace

void ComponentLifecycle::Activate(Component& c) {
  if (c.IsDestroyed()) return;
  if (!c.awoken_) {
    c.awoken_ = true;
    c.Awake();
  }
  if (c.enabled_ && !c.enabledCalled_ && c.gameObject().activeInHierarchy() && !c.IsDestroyed()) {
    c.enabledCalled_ = true;
    c.OnEnable();
  }
}

void ComponentLifecycle::Deactivate(Component& c) {
  c.world().routines().StopAll(c);
  Disable(c);
}

void ComponentLifecycle::Enable(Component& c) {
  if (c.enabledCalled_ || !c.awoken_ || !c.gameObject().activeInHierarchy()) return;
  c.enabledCalled_ = true;
  c.OnEnable();
}

void ComponentLifecycle::Disable(Component& c) {
  if (!c.enabledCalled_) return;
  c.enabledCalled_ = false;
  c.OnDisable();
}

void ComponentLifecycle::Destroy(Component& c) {
  c.world().routines().StopAll(c);
  Disable(c);
  if (c.awoken_) c.OnDestroy();
}

bool ComponentLifecycle::CanStart(const Component& c, long long frame) {
  return !c.started_ && c.awoken_ && c.createdFrame_ < frame && c.isActiveAndEnabled();
}

void ComponentLifecycle::Start(Component& c) {
  c.started_ = true;
  c.Start();
}

void ComponentLifecycle::ApplicationPause(Component& c, bool paused) {
  if (c.awoken_ && !c.IsDestroyed() && c.gameObject().activeInHierarchy()) c.OnApplicationPause(paused);
}

void ComponentLifecycle::TriggerEnter(GameObject& object, Collider& other) {
  ForEachLiveComponent(object, [&](Component& c) { c.OnTriggerEnter(other); });
}

void ComponentLifecycle::TriggerExit(GameObject& object, Collider& other) {
  ForEachLiveComponent(object, [&](Component& c) { c.OnTriggerExit(other); });
}

void ComponentLifecycle::CollisionEnter(GameObject& object, const Collision& collision) {
  ForEachLiveComponent(object, [&](Component& c) { c.OnCollisionEnter(collision); });
}

void ComponentLifecycle::ActivateHierarchy(GameObject& object) { ForEachInActiveHierarchy(object, Activate); }

void ComponentLifecycle::DeactivateHierarchy(GameObject& object) { ForEachInActiveHierarchy(object, Deactivate); }

}  // namespace platform
