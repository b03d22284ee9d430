// Looks up a component by an interface it implements (IHittable, IBreakable, ...), which
// GameObject::GetComponent cannot do for types that are not components themselves.
#pragma once

#include "platform/object/Component.h"
#include "platform/object/GameObject.h"

template <typename Interface>
Interface* GetComponentInterface(const platform::GameObject& object) {
  for (const auto& component : object.components()) {
    if (component->IsDestroyed()) continue;
    if (auto* found = dynamic_cast<Interface*>(component.get())) return found;
  }
  return nullptr;
}
