/*
 * Fills horizontal strips, stacked from y 0, from left to right. Insert asks BestShelf for an
 * existing strip, opens a new one at nextShelfY_ when none suits, and falls back to an overly tall
 * strip when no new one fits. Insert never moves or frees a placement, and Grow only raises the
 * height.
 */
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
  // For height 20 the limit is 20 + 5: a shelf of 25 is reused, one of 26 only when no new shelf
  // fits.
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

void ShelfPacker::WriteTo(ByteWriter& out) const {
  out.Put(height_);
  out.Put(nextShelfY_);
  out.Put(static_cast<std::uint32_t>(shelves_.size()));
  for (const Shelf& shelf : shelves_) out.Put(shelf);
}

bool ShelfPacker::ReadFrom(ByteReader& in) {
  const int height = in.Get<int>();
  const int nextShelfY = in.Get<int>();
  const auto count = in.Get<std::uint32_t>();
  // Each shelf is at least one row high, so a count above the height cannot be right; it is
  // checked before it sizes the vector.
  if (!in.ok() || height < height_ || nextShelfY < 0 || count > static_cast<std::uint32_t>(height)) return false;
  std::vector<Shelf> shelves(count);
  for (Shelf& shelf : shelves) {
    shelf = in.Get<Shelf>();
    // A rectangle as wide as the atlas leaves used at width_ + kGap, so that value is valid.
    if (shelf.y < 0 || shelf.height <= 0 || shelf.y + shelf.height > height || shelf.used < 0 ||
        shelf.used > width_ + kGap)
      return false;
  }
  if (!in.ok()) return false;
  height_ = height;
  nextShelfY_ = nextShelfY;
  shelves_ = std::move(shelves);
  return true;
}

}  // namespace engine
