/*
 * Turns changes in an object's activity or a component's enabled flag into callbacks, using flags
 * on the component to record what was delivered. Each flag changes before its callback runs, so a
 * nested change or an exception cannot deliver the same one twice. Activate has to come first,
 * because Enable, CanStart, ApplicationPause and OnDestroy all depend on awoken_. A failure ends
 * in SwitchOff, which comes back through SetEnabled and Disable.
 */
#include "engine/runtime/ComponentLifecycle.h"

#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/runtime/RoutineScheduler.h"
#include "platform/runtime/World.h"

namespace platform {
namespace {

// The component's class as written in the source, for the log.
std::string ClassName(const Component& c) {
  const char* mangled = typeid(c).name();
  int status = 0;
  // The demangler allocates its result with malloc, hence free as the deleter.
  const std::unique_ptr<char, decltype(&std::free)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                             &std::free);
  return status == 0 && readable ? readable.get() : mangled;
}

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
    // A child switched off itself was inactive before and stays so, whatever its parent does, so
    // its whole subtree is skipped.
    if (child.activeSelf()) ForEachInActiveHierarchy(child, f);
  }
}

}  // namespace

// Worded as a failed routine's line. A component that failed in Awake never gets its OnEnable;
// one that failed in OnDestroy is going anyway, so it is not said to be disabled.
void ComponentLifecycle::SwitchOff(Component& c, const char* callback) {
  std::string line = std::string(callback) + " of " + c.name() + " (" + ClassName(c) + ") failed";
  try {
    // Rethrows the exception in flight to learn its type, which works only while Guarded's handler
    // is active.
    throw;
  } catch (const std::exception& e) {
    line.append(": ").append(e.what());
  } catch (...) {
  }
  if (!c.IsDestroyed()) line.append("; component disabled");
  c.world().log().Error(line);
  c.failed_ = true;
  // This may run OnDisable, which can fail too. The nested SwitchOff then finds enabled_ already
  // false, so SetEnabled returns at once and the recursion ends.
  c.SetEnabled(false);
}

void ComponentLifecycle::Activate(Component& c) {
  if (c.IsDestroyed()) return;
  if (c.started_) {
    c.world().NoteMayRun();
  } else {
    c.world().NoteMayStart();
  }
  if (!c.awoken_) {
    c.awoken_ = true;
    Guarded(c, "Awake", [&] { c.Awake(); });
  }
  // Checked afresh because Awake may have disabled or destroyed the component, deactivated its
  // object, or toggled enabled_ and so already received OnEnable.
  if (c.enabled_ && !c.enabledCalled_ && c.gameObject().activeInHierarchy() && !c.IsDestroyed()) {
    // Set first, so a throwing OnEnable is still followed by OnDisable when SwitchOff disables the
    // component.
    c.enabledCalled_ = true;
    Guarded(c, "OnEnable", [&] { c.OnEnable(); });
  }
}

void ComponentLifecycle::Deactivate(Component& c) {
  // Routines end with the object's activity; SetEnabled(false) goes to Disable alone and does not
  // stop them.
  c.world().routines().StopAll(c);
  Disable(c);
}

void ComponentLifecycle::Enable(Component& c) {
  // Before Awake or on an inactive object nothing is called; Activate delivers OnEnable later if
  // the component is still enabled.
  if (c.enabledCalled_ || !c.awoken_ || !c.gameObject().activeInHierarchy()) return;
  c.enabledCalled_ = true;
  Guarded(c, "OnEnable", [&] { c.OnEnable(); });
}

void ComponentLifecycle::Disable(Component& c) {
  if (!c.enabledCalled_) return;
  c.enabledCalled_ = false;
  Guarded(c, "OnDisable", [&] { c.OnDisable(); });
}

void ComponentLifecycle::Destroy(Component& c) {
  c.world().routines().StopAll(c);
  Disable(c);
  // awoken_ is set even when Awake threw, so such a component still gets OnDestroy.
  if (c.awoken_) Guarded(c, "OnDestroy", [&] { c.OnDestroy(); });
}

// A component created in frame 7 can start in frame 8 at the earliest.
bool ComponentLifecycle::CanStart(const Component& c, long long frame) {
  return !c.started_ && c.awoken_ && c.createdFrame_ < frame && c.isActiveAndEnabled();
}

void ComponentLifecycle::Start(Component& c) {
  c.started_ = true;
  Guarded(c, "Start", [&] { c.Start(); });
}

void ComponentLifecycle::ApplicationPause(Component& c, bool paused) {
  // A component switched off by a failure hears nothing more of pauses, while one that was merely
  // disabled still does.
  if (c.failed_ && !c.enabled_) return;
  if (c.awoken_ && !c.IsDestroyed() && c.gameObject().activeInHierarchy())
    Guarded(c, "OnApplicationPause", [&] { c.OnApplicationPause(paused); });
}

void ComponentLifecycle::TriggerEnter(GameObject& object, Collider& other) {
  ForEachLiveComponent(object, [&](Component& c) { Guarded(c, "OnTriggerEnter", [&] { c.OnTriggerEnter(other); }); });
}

void ComponentLifecycle::TriggerExit(GameObject& object, Collider& other) {
  ForEachLiveComponent(object, [&](Component& c) { Guarded(c, "OnTriggerExit", [&] { c.OnTriggerExit(other); }); });
}

void ComponentLifecycle::CollisionEnter(GameObject& object, const Collision& collision) {
  ForEachLiveComponent(object,
                       [&](Component& c) { Guarded(c, "OnCollisionEnter", [&] { c.OnCollisionEnter(collision); }); });
}

void ComponentLifecycle::ActivateHierarchy(GameObject& object) { ForEachInActiveHierarchy(object, Activate); }

void ComponentLifecycle::DeactivateHierarchy(GameObject& object) { ForEachInActiveHierarchy(object, Deactivate); }

}  // namespace platform
