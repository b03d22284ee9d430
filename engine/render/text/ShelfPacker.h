// Places rectangles into an atlas row by row ("shelves"), one at a time, so glyphs can be added
// on demand. Growing the height keeps every placement made so far.
#pragma once

#include <optional>
#include <vector>

#include "engine/cache/ByteCodec.h"
#include "engine/render/text/AtlasRect.h"

namespace engine {

class ShelfPacker {
 public:
  ShelfPacker(int width, int height);

  // A free spot of the given size, or nothing when the atlas is full. Placements keep a one-texel
  // gap so that filtering never mixes neighbours.
  std::optional<AtlasRect> Insert(int width, int height);
  void Grow(int height);

  int width() const { return width_; }
  int height() const { return height_; }

  // The shelves, for an atlas kept on disk; ReadFrom is false (and the packer unchanged) when
  // what it reads does not fit this packer's size.
  void WriteTo(ByteWriter& out) const;
  bool ReadFrom(ByteReader& in);

 private:
  struct Shelf {
    int y;
    int height;
    int used;
  };

  Shelf* BestShelf(int width, int height);

  int width_;
  int height_;
  int nextShelfY_ = 0;
  std::vector<Shelf> shelves_;
};

}  // namespace engine
