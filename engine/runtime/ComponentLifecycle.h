// Engine-side access to the lifecycle moments of components: the world, the object model and
// the engine's systems (physics contacts, for one) call them through here, never directly.
// An exception out of a callback ends there: it is logged once with the object and the
// callback, the component is switched off, and the frame goes on with the other components.
#pragma once

#include "platform/object/Component.h"

namespace platform {

class ComponentLifecycle {
 public:
  // Awake (once) and OnEnable, as the object becomes active or the component is added.
  static void Activate(Component& c);
  // OnDisable and the end of the component's routines, as its object becomes inactive.
  static void Deactivate(Component& c);
  static void Enable(Component& c);
  static void Disable(Component& c);
  static void Destroy(Component& c);
  static bool CanStart(const Component& c, long long frame);
  static void Start(Component& c);
  static bool Runs(const Component& c) { return c.started_ && c.isActiveAndEnabled(); }
  static void Update(Component& c) {
    Guarded(c, "Update", [&] { c.Update(); });
  }
  static void LateUpdate(Component& c) {
    Guarded(c, "LateUpdate", [&] { c.LateUpdate(); });
  }
  static void FixedUpdate(Component& c) {
    Guarded(c, "FixedUpdate", [&] { c.FixedUpdate(); });
  }
  static void ApplicationPause(Component& c, bool paused);

  // Contacts go to every enabled component of the object, started or not (as in the frame of
  // creation a body can already touch a trigger).
  static void TriggerEnter(GameObject& object, Collider& other);
  static void TriggerExit(GameObject& object, Collider& other);
  static void CollisionEnter(GameObject& object, const Collision& collision);

  static void ActivateHierarchy(GameObject& object);
  static void DeactivateHierarchy(GameObject& object);

 private:
  // A try block costs nothing on the path that does not throw (table-driven unwinding), so the
  // per-frame loops stay as fast as unguarded calls.
  template <typename F>
  static void Guarded(Component& c, const char* callback, F&& call) {
    try {
      call();
    } catch (...) {
      SwitchOff(c, callback);
    }
  }
  // Called from inside the handler, with the callback's exception in flight.
  [[gnu::cold, gnu::noinline]] static void SwitchOff(Component& c, const char* callback);
};

}  // namespace platform
