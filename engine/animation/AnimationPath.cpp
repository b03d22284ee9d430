/*
 * Walks down the object tree one name at a time and gives null as soon as no live child matches.
 */
#include "engine/animation/AnimationPath.h"

#include "platform/object/Component.h"

namespace engine {
namespace {

platform::GameObject* ChildNamed(platform::GameObject& parent, std::string_view name) {
  for (const auto& child : parent.children()) {
    if (!child->IsDestroyed() && child->name() == name) return child.get();
  }
  return nullptr;
}

}  // namespace

platform::GameObject* FindByPath(platform::GameObject& root, std::string_view path) {
  platform::GameObject* current = &root;
  while (current && !path.empty()) {
    const std::size_t slash = path.find('/');
    // Without a slash, substr takes the whole rest as the last name.
    current = ChildNamed(*current, path.substr(0, slash));
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return current;
}

}  // namespace engine
