#include "content/icons/IconAtlas.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/ContentError.h"
#include "content/icons/IconDrawings.h"
#include "content/icons/IconStyle.h"

namespace content::icons {
namespace {

constexpr int kMargin = 8;        // clear pixels on every side of a cell
constexpr int kAtlasWidth = 640;  // cells fill rows of this width

struct Placed {
  const IconDrawing* drawing;
  const SpriteArt* art;
  int x, y, size;  // pixels from the top-left corner
};

}  // namespace

IconAtlas PaintIconAtlas(const SpriteCatalogue& catalogue) {
  std::vector<Placed> placed;
  int x = 0, y = 0, rowHeight = 0;
  for (const IconDrawing& drawing : IconDrawings()) {
    const SpriteArt* art = catalogue.Find(drawing.id);
    if (!art) throw ContentError("sprites.json: sprites: expected an entry for the icon " + std::string(drawing.id));
    const int size = static_cast<int>(std::lround(std::max(art->sprite.size.x, art->sprite.size.y)));
    const int cell = size + 2 * kMargin;
    if (x + cell > kAtlasWidth) {
      x = 0;
      y += rowHeight;
      rowHeight = 0;
    }
    placed.push_back({&drawing, art, x + kMargin, y + kMargin, size});
    x += cell;
    rowHeight = std::max(rowHeight, cell);
  }
  const int height = y + rowHeight;
  platform::VectorCanvas canvas(kAtlasWidth, std::max(height, 1));
  IconAtlas atlas;
  for (const Placed& p : placed) {
    const platform::Vec2 origin(static_cast<float>(p.x), static_cast<float>(p.y));
    const auto size = static_cast<float>(p.size);
    canvas.SetFrame(origin, size / kUnits, origin, origin + size);
    p.drawing->draw(canvas, p.art->color);
    atlas.cells.emplace(std::string(p.drawing->id),
                        platform::Rect{origin.x, static_cast<float>(canvas.height() - p.y - p.size), size, size});
  }
  atlas.texture = std::make_shared<const platform::Texture>(canvas.ToTexture("IconAtlas"));
  return atlas;
}

void AddIconAtlas(platform::SpriteLibrary& library, const SpriteCatalogue& catalogue) {
  const IconAtlas atlas = PaintIconAtlas(catalogue);
  library.AddAtlas(atlas.texture, atlas.cells);
}

}  // namespace content::icons
