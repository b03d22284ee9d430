#include "platform/ui/SpriteLibrary.h"

namespace platform {

void SpriteLibrary::Add(std::string name, SpriteRegion region) {
  if (!region.texture) return;
  regions_.insert_or_assign(std::move(name), std::move(region));
}

void SpriteLibrary::AddAtlas(const std::shared_ptr<const Texture>& texture,
                             const std::map<std::string, Rect, std::less<>>& pixels) {
  if (!texture || texture->width <= 0 || texture->height <= 0) return;
  const auto width = static_cast<float>(texture->width);
  const auto height = static_cast<float>(texture->height);
  for (const auto& [name, r] : pixels)
    Add(name, {texture, Rect{r.x / width, r.y / height, r.width / width, r.height / height}});
}

const SpriteRegion* SpriteLibrary::Find(std::string_view name) const {
  const auto it = regions_.find(name);
  return it == regions_.end() ? nullptr : &it->second;
}

}  // namespace platform
