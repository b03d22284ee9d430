// The game's pictures, drawn procedurally: each sprite id has a size, a base colour and a short
// description of the icon drawn over it. Data files name sprites by id; the loader checks that
// every id they use is in the catalogue.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "content/JsonField.h"
#include "platform/math/Math.h"
#include "platform/ui/Sprite.h"

namespace content {

struct SpriteArt {
  platform::Sprite sprite;
  platform::Color color;
  std::string icon;
};

class SpriteCatalogue {
 public:
  static SpriteCatalogue Load(const std::filesystem::path& file);

  const SpriteArt* Find(std::string_view id) const;
  // The sprite a field names; an id outside the catalogue fails with the field's path.
  platform::Sprite SpriteOf(const JsonField& field) const;
  std::size_t size() const { return sprites_.size(); }

 private:
  std::map<std::string, SpriteArt, std::less<>> sprites_;
};

}  // namespace content
