// The icon atlas: every drawing of IconDrawings painted into one texture, each in a cell of the
// size its sprites.json entry gives, from that entry's colour, with a clear margin round each
// cell so that mipmaps do not bleed one icon into the next.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "content/SpriteCatalogue.h"
#include "platform/math/Rect.h"
#include "platform/render/Texture.h"
#include "platform/ui/SpriteLibrary.h"

namespace content::icons {

struct IconAtlas {
  std::shared_ptr<const platform::Texture> texture;
  std::map<std::string, platform::Rect, std::less<>> cells;  // texture pixels from the lower-left corner
};

// Throws ContentError when a drawing's id is missing from the catalogue.
IconAtlas PaintIconAtlas(const SpriteCatalogue& catalogue);
void AddIconAtlas(platform::SpriteLibrary& library, const SpriteCatalogue& catalogue);

}  // namespace content::icons
