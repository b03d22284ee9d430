/*
 * Packs the icon drawings into rows of one texture and hands it to the sprite library. The
 * constructor works out the places from the catalogue's sizes, and Paint later draws into those
 * same places, so cells and pixels agree. Placing and painting count from the top, while the cells
 * given to the library count from the bottom.
 */
#include "content/icons/IconAtlas.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "content/ContentError.h"
#include "content/icons/IconStyle.h"

namespace content::icons {
namespace {

constexpr int kMargin = 6;        // clear pixels on every side of a cell
constexpr int kAtlasWidth = 540;  // cells fill rows of this width

}  // namespace

IconAtlas::IconAtlas(const SpriteCatalogue& catalogue) : width_(kAtlasWidth) {
  int x = 0, y = 0, rowHeight = 0;
  for (const IconDrawing& drawing : IconDrawings()) {
    const SpriteArt* art = catalogue.Find(drawing.id);
    if (!art) throw ContentError("sprites.json: sprites: expected an entry for the icon " + std::string(drawing.id));
    const int size = static_cast<int>(std::lround(std::max(art->sprite.size.x, art->sprite.size.y)));
    const int cell = size + 2 * kMargin;
    // Five cells of 108 fill a row exactly, as 540 is not over the limit. A sixth starts a new row
    // below the tallest cell.
    if (x + cell > kAtlasWidth) {
      x = 0;
      y += rowHeight;
      rowHeight = 0;
    }
    placed_.push_back({&drawing, art->color, x + kMargin, y + kMargin, size});
    x += cell;
    rowHeight = std::max(rowHeight, cell);
  }
  height_ = std::max(y + rowHeight, 1);
  // A second pass, because turning y over needs the final height: at height 212, an icon of 100 at
  // y 6 gets 212 - 6 - 100 = 106.
  for (const Placed& p : placed_) {
    cells_.emplace(std::string(p.drawing->id),
                   platform::Rect{static_cast<float>(p.x), static_cast<float>(height_ - p.y - p.size),
                                  static_cast<float>(p.size), static_cast<float>(p.size)});
  }
}

platform::Texture IconAtlas::Paint() const {
  platform::VectorCanvas canvas(width_, height_);
  for (const Placed& p : placed_) {
    const platform::Vec2 origin(static_cast<float>(p.x), static_cast<float>(p.y));
    const auto size = static_cast<float>(p.size);
    canvas.SetFrame(origin, size / kUnits, origin, origin + size);
    p.drawing->draw(canvas, p.color);
  }
  return canvas.ToTexture("IconAtlas");
}

void AddIconAtlas(platform::SpriteLibrary& library, const SpriteCatalogue& catalogue) {
  auto atlas = std::make_shared<const IconAtlas>(catalogue);
  // The lambda shares ownership of the atlas, which keeps it alive until the sheet is painted.
  auto sheet = std::make_shared<const platform::SpriteSheet>([atlas] { return atlas->Paint(); });
  library.AddAtlas(sheet, atlas->size(), atlas->cells());
}

}  // namespace content::icons
