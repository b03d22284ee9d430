// The world's sprites by name: each is a region of a shared texture (an atlas of icons, or a
// picture of its own). Images name their sprite (Sprite::name); the renderer draws the region
// when the library holds that name and the image's plain colour when it does not, so a picture
// can arrive after the image that shows it.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/math/Rect.h"
#include "platform/render/Texture.h"

namespace platform {

struct SpriteRegion {
  std::shared_ptr<const Texture> texture;
  Rect uv{0, 0, 1, 1};  // texture coordinates, 0..1 from the texture's lower-left corner
};

class SpriteLibrary {
 public:
  // A region with the same name as an earlier one replaces it.
  void Add(std::string name, SpriteRegion region);
  // Every sprite of a texture at once; `pixels` are regions in texture pixels from the lower-left.
  void AddAtlas(const std::shared_ptr<const Texture>& texture, const std::map<std::string, Rect, std::less<>>& pixels);
  // The region of this name, or null.
  const SpriteRegion* Find(std::string_view name) const;
  bool Contains(std::string_view name) const { return Find(name) != nullptr; }
  std::size_t size() const { return regions_.size(); }

 private:
  std::map<std::string, SpriteRegion, std::less<>> regions_;
};

}  // namespace platform
