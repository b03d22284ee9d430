// An object of a scene: a name, an active flag, a transform in a parent/child hierarchy, and the
// components that give it behaviour. A GameObject owns its children and its components; the world
// owns the roots through their scenes. Create objects with World::CreateGameObject.
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/object/ComponentKinds.h"
#include "platform/object/Transform.h"

namespace platform {

class Component;
class Scene;
class World;

class GameObject : public Object {
 public:
  GameObject(World& world, std::string name);
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string name);
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  World& world() const { return *world_; }
  Scene* scene() const { return scene_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Deactivating disables every component below, and stops their routines and tweens.
  void SetActive(bool active);

  // Layer (0..31) used by physics filters and camera culling.
  int layer() const { return layer_; }
  void SetLayer(int layer);
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }

  template <typename T, typename... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    static_cast<Component&>(ref).kind_ = KindOf<T>();
    Attach(std::move(component));
    return ref;
  }

  template <typename T>
  T* GetComponent() const;
  template <typename T>
  void GetComponents(std::vector<T*>& out) const;

  // This object first, then its descendants depth first. Inactive objects count only with
  // includeInactive.
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (const auto& child : children_) {
      if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
  }

  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
  }

  // This object first, then its ancestors.
  template <typename T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_) {
      if (T* found = o->GetComponent<T>()) return found;
    }
    return nullptr;
  }

  GameObject* parent() const { return parent_; }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class Component;
  friend class Transform;
  friend class World;
  friend class Scene;
  friend class ComponentLifecycle;

  template <typename T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    GetComponents(out);
    for (const auto& child : children_) child->CollectInChildren(out, includeInactive);
  }

  void Attach(std::unique_ptr<Component> component);
  void RefreshActiveInHierarchy();
  // Raises the enable or disable moments below this object if its activity changed.
  void ApplyActivation(bool wasActive);

  World* world_;
  ComponentKinds* kinds_;
  std::string name_;
  std::string tag_ = "Untagged";
  Transform transform_;
  GameObject* parent_ = nullptr;
  Scene* scene_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyRequested_ = false;
};

}  // namespace platform

// The look-ups read the components' kinds, so they follow the definition of Component.
#include "platform/object/Component.h"

namespace platform {

template <typename T>
T* GameObject::GetComponent() const {
  for (const auto& c : components_) {
    if (T* typed = c->template As<T>()) return typed;
  }
  return nullptr;
}

template <typename T>
void GameObject::GetComponents(std::vector<T*>& out) const {
  for (const auto& c : components_) {
    if (T* typed = c->template As<T>()) out.push_back(typed);
  }
}

}  // namespace platform
