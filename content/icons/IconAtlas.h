// The icon atlas: every drawing of IconDrawings painted into one texture, each in a cell of the
// size its sprites.json entry gives, from that entry's colour, with a clear margin round each
// cell so that mipmaps do not bleed one icon into the next. The layout is known at once; the
// painting waits until a renderer first draws an icon.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "content/SpriteCatalogue.h"
#include "content/icons/IconDrawings.h"
#include "platform/math/Rect.h"
#include "platform/render/Texture.h"
#include "platform/ui/SpriteLibrary.h"

namespace content::icons {

class IconAtlas {
 public:
  // Throws ContentError when a drawing's id is missing from the catalogue.
  explicit IconAtlas(const SpriteCatalogue& catalogue);

  platform::Texture Paint() const;
  platform::Vec2 size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
  // Texture pixels from the lower-left corner, by sprite id.
  const std::map<std::string, platform::Rect, std::less<>>& cells() const { return cells_; }

 private:
  struct Placed {
    const IconDrawing* drawing;
    platform::Color color;
    int x, y, size;  // pixels from the top-left corner
  };

  std::vector<Placed> placed_;
  int width_ = 0;
  int height_ = 0;
  std::map<std::string, platform::Rect, std::less<>> cells_;
};

// Lays the atlas out into the library now; its sheet paints when first drawn.
void AddIconAtlas(platform::SpriteLibrary& library, const SpriteCatalogue& catalogue);

}  // namespace content::icons
