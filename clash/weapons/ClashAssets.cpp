/*
 * Keeps one table of templates per world, filled by path and searched by path.
 */
#include "clash/weapons/ClashAssets.h"

#include "platform/runtime/WorldState.h"

ClashAssets& ClashAssets::Of(platform::World& world) { return platform::WorldState<ClashAssets>(world); }

void ClashAssets::Register(std::string path, Template objectTemplate) {
  // Registering a path again replaces its template.
  templates_.insert_or_assign(std::move(path), std::move(objectTemplate));
}

const ClashAssets::Template* ClashAssets::Find(std::string_view path) const {
  // The transparent hash lets a view be looked up without building a string.
  const auto found = templates_.find(path);
  return found == templates_.end() ? nullptr : &found->second;
}
