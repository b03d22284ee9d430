/*
 * Keeps named regions of sprite sheets, stored as fractions of the sheet, and paints a sheet's
 * texture only when it is first asked for.
 */
#include "platform/ui/SpriteLibrary.h"

namespace platform {

const std::shared_ptr<const Texture>& SpriteSheet::texture() const {
  if (!texture_ && painter_) {
    texture_ = std::make_shared<const Texture>(painter_());
    // Dropping the painter also frees whatever it captured.
    painter_ = nullptr;
  }
  return texture_;
}

void SpriteLibrary::Add(std::string name, SpriteRegion region) {
  if (!region.sheet) return;
  // A name added twice keeps the later region.
  regions_.insert_or_assign(std::move(name), std::move(region));
}

void SpriteLibrary::AddAtlas(const std::shared_ptr<const SpriteSheet>& sheet, Vec2 size,
                             const std::map<std::string, Rect, std::less<>>& pixels) {
  if (!sheet || size.x <= 0 || size.y <= 0) return;
  // Pixels become fractions: x 64 in a sheet 256 wide is stored as 0.25.
  for (const auto& [name, r] : pixels)
    Add(name, {sheet, Rect{r.x / size.x, r.y / size.y, r.width / size.x, r.height / size.y}});
}

const SpriteRegion* SpriteLibrary::Find(std::string_view name) const {
  const auto it = regions_.find(name);
  return it == regions_.end() ? nullptr : &it->second;
}

}  // namespace platform
