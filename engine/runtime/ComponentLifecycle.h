// Engine-side access to the lifecycle moments of components: the world, the object model and
// the engine's systems (physics contacts, for one) call them through here, never directly.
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
  static void Update(Component& c) { c.Update(); }
  static void LateUpdate(Component& c) { c.LateUpdate(); }
  static void FixedUpdate(Component& c) { c.FixedUpdate(); }
  static void ApplicationPause(Component& c, bool paused);

  // Contacts go to every enabled component of the object, started or not (as in the frame of
  // creation a body can already touch a trigger).
  static void TriggerEnter(GameObject& object, Collider& other);
  static void TriggerExit(GameObject& object, Collider& other);
  static void CollisionEnter(GameObject& object, const Collision& collision);

  static void ActivateHierarchy(GameObject& object);
  static void DeactivateHierarchy(GameObject& object);
};

}  // namespace platform
