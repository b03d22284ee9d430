// The base of every behaviour attached to a GameObject. The world calls the lifecycle moments in
// a fixed order (creation order among components):
//   Awake      once, when the component first exists on an active object
//   OnEnable   each time it becomes enabled and active
//   Start      once, on the frame after creation, before its first Update or FixedUpdate
//   FixedUpdate / Update / LateUpdate   each physics step / frame / after all Updates
//   OnTriggerEnter / OnTriggerExit      trigger contacts of its object's colliders
//   OnCollisionEnter                    solid contacts of its object's rigid body
//   OnApplicationPause                  the application losing or regaining the foreground
//   OnDisable  each time it stops being enabled and active
//   OnDestroy  once, when it or its object is destroyed (only if it was awoken)
// A callback that throws is logged and its component disabled; until it is enabled again it
// hears nothing more (not even the pause) but its OnDestroy.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "platform/core/Ref.h"
#include "platform/object/ComponentKinds.h"
#include "platform/routine/Routine.h"

namespace platform {

class GameObject;
class Transform;
class World;
class Collider;
struct Collision;

class Component : public Object {
 public:
  ~Component() override;

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;
  World& world() const { return *world_; }
  const std::string& name() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on an object that is active in the hierarchy, and not destroyed.
  bool isActiveAndEnabled() const;

  // Routines run until they finish, are stopped, or this component's object is deactivated or
  // destroyed. Starting one on an inactive object does nothing and returns an empty handle.
  RoutineHandle StartCoroutine(Routine routine);
  void StopCoroutine(RoutineHandle& handle);
  void StopAllCoroutines();

  template <typename T>
  T* GetComponent() const;
  // This component as a T (its class, a base, or an interface it implements), or null; null too
  // once it is destroyed. Costs a compare or two, not a dynamic_cast.
  template <typename T>
  T* As() const;

 protected:
  Component() = default;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // The base versions do nothing; a component whose class keeps one is left out of that pass.
  virtual void Update();
  virtual void LateUpdate();
  virtual void FixedUpdate();
  virtual void OnTriggerEnter(Collider& other) {}
  virtual void OnTriggerExit(Collider& other) {}
  virtual void OnCollisionEnter(const Collision& collision) {}
  virtual void OnApplicationPause(bool paused) {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class GameObject;
  friend class World;
  friend class ComponentLifecycle;

  GameObject* gameObject_ = nullptr;
  World* world_ = nullptr;
  ComponentKind kind_ = 0;
  long long createdFrame_ = 0;
  std::size_t registryIndex_ = 0;
  std::size_t pendingIndex_ = 0;  // its slot among the components waiting for Start
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
  bool destroyRequested_ = false;
  bool failed_ = false;          // a callback threw and the component was switched off
  std::uint8_t idlePasses_ = 0;  // bits of the frame passes whose callback its class does not have
};

}  // namespace platform

#include "platform/object/GameObject.h"

namespace platform {
template <typename T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}

template <typename T>
T* Component::As() const {
  if (IsDestroyed()) return nullptr;
  return gameObject_->kinds_->Cast<T>(const_cast<Component&>(*this), kind_);
}
}  // namespace platform
