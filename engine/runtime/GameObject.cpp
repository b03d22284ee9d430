/*
 * Keeps an object's own active flag apart from its effective one, which also depends on its
 * ancestors. SetActive first refreshes the effective flags of the whole subtree and only then runs
 * callbacks, so these see the final state throughout.
 */
#include "platform/object/GameObject.h"

#include "engine/runtime/ComponentLifecycle.h"
#include "platform/object/Component.h"
#include "platform/runtime/World.h"

namespace platform {

GameObject::GameObject(World& world, std::string name)
    : world_(&world), kinds_(&world.kinds_), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() {
  ExpireReferences();
  // Children and components go first, while this object still stands.
  children_.clear();
  components_.clear();
}

void GameObject::SetName(std::string name) {
  name_ = std::move(name);
  world_->NoteHierarchyChanged();
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active || IsDestroyed()) return;
  activeSelf_ = active;
  const bool wasActive = activeInHierarchy_;
  RefreshActiveInHierarchy();
  ApplyActivation(wasActive);
}

void GameObject::ApplyActivation(bool wasActive) {
  // Under an inactive parent, SetActive changes only activeSelf_, and no callback is due.
  if (activeInHierarchy_ == wasActive) return;
  if (activeInHierarchy_) {
    ComponentLifecycle::ActivateHierarchy(*this);
  } else {
    ComponentLifecycle::DeactivateHierarchy(*this);
  }
}

void GameObject::SetLayer(int layer) { layer_ = layer < 0 ? 0 : (layer > 31 ? 31 : layer); }

void GameObject::Attach(std::unique_ptr<Component> component) {
  // The reference outlives the move below, as only ownership passes to the list.
  Component& c = *component;
  c.gameObject_ = this;
  c.world_ = world_;
  components_.push_back(std::move(component));
  world_->Register(c);
  // Comes last because Awake may already use the object, the world and the component list.
  if (activeInHierarchy_) ComponentLifecycle::Activate(c);
}

void GameObject::RefreshActiveInHierarchy() {
  // Reads the parent's effective flag, so parents must be refreshed before their children.
  activeInHierarchy_ = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
  for (const auto& child : children_) child->RefreshActiveInHierarchy();
}

}  // namespace platform
