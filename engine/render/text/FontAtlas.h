// One font's glyphs baked as signed distance fields into a single-channel 8-bit atlas that
// serves every text size (see SdfSettings.h for what the shader does with the values).
// ASCII, Latin-1 Supplement and Latin Extended-A are baked at construction; any other code point
// is baked the first time it is asked for. LoadOrBake keeps the starting atlas in a BlobCache, so
// that a later run reads it instead of baking it again.
//
// Renderer contract: upload pixels() as a width() x height() R8 texture (rows of width() bytes,
// row 0 at v = 0). When generation() differs from the one uploaded, the size changed: allocate
// anew, upload everything, and lay text out again (normalised v coordinates changed). Otherwise
// re-upload dirtyRect() while dirty(). Then call MarkUploaded().
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/cache/BlobCache.h"
#include "engine/render/text/AtlasRect.h"
#include "engine/render/text/FontFile.h"
#include "engine/render/text/SdfSettings.h"
#include "engine/render/text/ShelfPacker.h"
#include "platform/math/Math.h"

namespace engine {

struct AtlasGlyph {
  // The code point baked: U+FFFD stands in for code points the font has no glyph for.
  char32_t codepoint = 0;
  int index = 0;
  // Em units, y up: offset from the pen on the baseline to the quad's top-left corner, and the
  // quad's size, SDF padding included.
  float advance = 0;
  platform::Vec2 offset{0, 0};
  platform::Vec2 size{0, 0};
  // Empty for glyphs without ink (spaces).
  AtlasRect texels;
};

class FontAtlas {
 public:
  // The atlas starts at width x height texels and doubles its height up to maxHeight when full.
  explicit FontAtlas(FontFile font, const SdfSettings& sdf = {}, int width = 1024, int height = 1024,
                     int maxHeight = 4096);
  // The atlas as the constructor makes it, read from `cache` under `name` when the copy there was
  // made from the same font bytes, settings, sizes and glyph set; otherwise baked and stored.
  static FontAtlas LoadOrBake(FontFile font, const BlobCache& cache, std::string_view name, const SdfSettings& sdf = {},
                              int width = 1024, int height = 1024, int maxHeight = 4096);

  // Bakes the code point's glyph if it is new. When the atlas cannot grow any more, new code
  // points get the U+FFFD glyph.
  AtlasGlyph Glyph(char32_t codepoint);
  bool Contains(char32_t codepoint) const { return lookup_.contains(codepoint); }
  // Em units to add between two glyphs that follow each other. Pairs are looked up in the font
  // once, then cached: the font's kerning tables are slow to search.
  float Kerning(const AtlasGlyph& left, const AtlasGlyph& right);

  const FontFile& font() const { return font_; }
  const SdfSettings& sdf() const { return sdf_; }
  int width() const { return width_; }
  int height() const { return height_; }
  std::span<const std::uint8_t> pixels() const { return pixels_; }
  std::size_t glyphCount() const { return glyphs_.size(); }

  std::uint32_t generation() const { return generation_; }
  bool dirty() const { return !dirtyRect_.empty(); }
  const AtlasRect& dirtyRect() const { return dirtyRect_; }
  void MarkUploaded() { dirtyRect_ = {}; }

 private:
  struct Unbaked {};
  FontAtlas(FontFile font, const SdfSettings& sdf, int width, int height, int maxHeight, Unbaked);
  std::uint64_t CacheKey() const;
  std::vector<std::uint8_t> Saved() const;
  bool Restore(std::span<const std::uint8_t> saved);

  struct Pending {
    char32_t codepoint;
    int index;
    SdfBitmap bitmap;
  };

  void Bake(const std::vector<char32_t>& codepoints);
  bool Place(const Pending& pending);
  bool GrowHeight();
  void Blit(const SdfBitmap& bitmap, const AtlasRect& at);

  FontFile font_;
  SdfSettings sdf_;
  int width_;
  int height_;
  int maxHeight_;
  ShelfPacker packer_;
  std::vector<std::uint8_t> pixels_;
  std::vector<AtlasGlyph> glyphs_;
  std::unordered_map<char32_t, std::uint32_t> lookup_;
  std::unordered_map<std::uint64_t, float> kerning_;
  std::uint32_t replacement_ = 0;
  std::uint32_t generation_ = 1;
  AtlasRect dirtyRect_;
};

}  // namespace engine
