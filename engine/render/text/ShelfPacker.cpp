#include "engine/render/text/ShelfPacker.h"

namespace engine {

namespace {

constexpr int kGap = 1;

}  // namespace

ShelfPacker::ShelfPacker(int width, int height) : width_(width), height_(height) {}

void ShelfPacker::Grow(int height) {
  if (height > height_) height_ = height;
}

// The lowest shelf that fits: glyphs of one height share a shelf and little height is wasted.
ShelfPacker::Shelf* ShelfPacker::BestShelf(int width, int height) {
  Shelf* best = nullptr;
  for (Shelf& shelf : shelves_) {
    if (shelf.height < height || shelf.used + width > width_) continue;
    if (best == nullptr || shelf.height < best->height) best = &shelf;
  }
  return best;
}

std::optional<AtlasRect> ShelfPacker::Insert(int width, int height) {
  if (width <= 0 || height <= 0 || width > width_) return std::nullopt;
  Shelf* shelf = BestShelf(width + kGap, height);
  // A shelf much taller than the glyph wastes space while room for a fitting one remains.
  const bool wasteful = shelf != nullptr && shelf->height > height + height / 4;
  if ((shelf == nullptr || wasteful) && nextShelfY_ + height <= height_) {
    shelves_.push_back({nextShelfY_, height, 0});
    nextShelfY_ += height + kGap;
    shelf = &shelves_.back();
  }
  if (shelf == nullptr) return std::nullopt;
  const AtlasRect placed{shelf->used, shelf->y, width, height};
  shelf->used += width + kGap;
  return placed;
}

}  // namespace engine
