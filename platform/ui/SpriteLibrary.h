// The world's sprites by name: each is a region of a sheet (an atlas of icons, or a picture of
// its own). Images name their sprite (Sprite::name); the renderer draws the region when the
// library holds that name and the image's plain colour when it does not, so a picture can arrive
// after the image that shows it. A sheet may be painted only when a renderer first asks for its
// pixels, so worlds that draw nothing (headless runs, tests) never pay for painting.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/math/Rect.h"
#include "platform/render/Texture.h"

namespace platform {

class SpriteSheet {
 public:
  explicit SpriteSheet(std::shared_ptr<const Texture> texture) : texture_(std::move(texture)) {}
  explicit SpriteSheet(std::function<Texture()> painter) : painter_(std::move(painter)) {}

  // The pixels, painted on the first call of a deferred sheet.
  const std::shared_ptr<const Texture>& texture() const;
  bool painted() const { return texture_ != nullptr; }

 private:
  mutable std::function<Texture()> painter_;
  mutable std::shared_ptr<const Texture> texture_;
};

struct SpriteRegion {
  std::shared_ptr<const SpriteSheet> sheet;
  Rect uv{0, 0, 1, 1};  // texture coordinates, 0..1 from the sheet's lower-left corner
};

class SpriteLibrary {
 public:
  // A region with the same name as an earlier one replaces it.
  void Add(std::string name, SpriteRegion region);
  // Every sprite of a sheet at once: `pixels` are regions in the sheet's pixels from its
  // lower-left corner, `size` the sheet's size in pixels.
  void AddAtlas(const std::shared_ptr<const SpriteSheet>& sheet, Vec2 size,
                const std::map<std::string, Rect, std::less<>>& pixels);
  // The region of this name, or null.
  const SpriteRegion* Find(std::string_view name) const;
  std::size_t size() const { return regions_.size(); }

 private:
  std::map<std::string, SpriteRegion, std::less<>> regions_;
};

}  // namespace platform
