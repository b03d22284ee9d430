// The clash mode's asset store: object templates (weapon models, projectiles) by their asset
// path, registered by the content that authors them and looked up by the paths the data assets
// and weapon objects name. One per world.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/pool/ObjectPooler.h"

class ClashAssets {
 public:
  // Builds a fresh copy under `parent` and returns its root.
  using Template = ObjectPooler::Template;

  // The current world's store.
  static ClashAssets& Of(platform::World& world);

  void Register(std::string path, Template objectTemplate);
  // The template at `path`; null when nothing was registered there.
  const Template* Find(std::string_view path) const;

 private:
  struct PathHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view path) const { return std::hash<std::string_view>{}(path); }
  };
  std::unordered_map<std::string, Template, PathHash, std::equal_to<>> templates_;
};
