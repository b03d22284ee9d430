// Delivery of UI events to handler interfaces: to the components of one object, and to the
// nearest object up the hierarchy that handles an event. Components are visited by index, so a
// handler may add components; destruction is deferred by the world, so none vanish meanwhile.
#pragma once

#include "platform/object/Component.h"
#include "platform/object/GameObject.h"

namespace engine {

template <typename Handler>
Handler* ActiveHandler(const platform::Component& c) {
  auto* handler = c.As<Handler>();
  return handler && c.isActiveAndEnabled() ? handler : nullptr;
}

template <typename Handler>
bool HandlesEvent(const platform::GameObject& object) {
  for (std::size_t i = 0; i < object.components().size(); ++i) {
    if (ActiveHandler<Handler>(*object.components()[i])) return true;
  }
  return false;
}

// Calls `send(handler)` on every active component of `object` implementing Handler.
template <typename Handler, typename Send>
bool Execute(platform::GameObject* object, Send&& send) {
  if (!object || object->IsDestroyed()) return false;
  bool handled = false;
  for (std::size_t i = 0; i < object->components().size(); ++i) {
    if (Handler* handler = ActiveHandler<Handler>(*object->components()[i])) {
      send(*handler);
      handled = true;
    }
  }
  return handled;
}

// `object` or its nearest ancestor that handles the event.
template <typename Handler>
platform::GameObject* GetEventHandler(platform::GameObject* object) {
  for (platform::GameObject* o = object; o; o = o->parent()) {
    if (!o->IsDestroyed() && HandlesEvent<Handler>(*o)) return o;
  }
  return nullptr;
}

template <typename Handler, typename Send>
platform::GameObject* ExecuteHierarchy(platform::GameObject* object, Send&& send) {
  platform::GameObject* target = GetEventHandler<Handler>(object);
  Execute<Handler>(target, send);
  return target;
}

}  // namespace engine
