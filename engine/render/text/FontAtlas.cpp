#include "engine/render/text/FontAtlas.h"

#include <algorithm>
#include <cstring>

#include "engine/render/text/Utf8.h"

namespace engine {

namespace {

// Printable ASCII, Latin-1 Supplement and Latin Extended-A: the Latin texts of the game's UI.
std::vector<char32_t> StartingCodepoints() {
  std::vector<char32_t> codepoints;
  for (char32_t c = 0x20; c <= 0x7E; ++c) codepoints.push_back(c);
  for (char32_t c = 0xA0; c <= 0x17F; ++c) codepoints.push_back(c);
  return codepoints;
}

}  // namespace

FontAtlas::FontAtlas(FontFile font, const SdfSettings& sdf, int width, int height, int maxHeight)
    : font_(std::move(font)),
      sdf_(sdf),
      width_(width),
      height_(height),
      maxHeight_(std::max(height, maxHeight)),
      packer_(width, height),
      pixels_(static_cast<std::size_t>(width) * height, 0),
      dirtyRect_{0, 0, width, height} {
  Bake({kReplacementCharacter});
  if (!Contains(kReplacementCharacter)) throw FontError("font " + font_.path().string() + ": atlas too small");
  replacement_ = lookup_.at(kReplacementCharacter);
  Bake(StartingCodepoints());
}

AtlasGlyph FontAtlas::Glyph(char32_t codepoint) {
  if (const auto found = lookup_.find(codepoint); found != lookup_.end()) return glyphs_[found->second];
  Bake({codepoint});
  return glyphs_[lookup_.at(codepoint)];
}

float FontAtlas::Kerning(const AtlasGlyph& left, const AtlasGlyph& right) {
  const std::uint64_t pair =
      (std::uint64_t{static_cast<std::uint32_t>(left.index)} << 32) | static_cast<std::uint32_t>(right.index);
  if (const auto found = kerning_.find(pair); found != kerning_.end()) return found->second;
  return kerning_.emplace(pair, font_.Kerning(left.index, right.index)).first->second;
}

// Renders every new glyph first and places them tallest first, which packs shelves tightly.
void FontAtlas::Bake(const std::vector<char32_t>& codepoints) {
  std::vector<Pending> pending;
  for (const char32_t codepoint : codepoints) {
    if (Contains(codepoint)) continue;
    const int index = font_.GlyphIndex(codepoint);
    if (index == 0 && codepoint != kReplacementCharacter) {
      lookup_.emplace(codepoint, replacement_);
      continue;
    }
    pending.push_back({codepoint, index, font_.RenderSdf(index, sdf_)});
  }
  std::stable_sort(pending.begin(), pending.end(),
                   [](const Pending& a, const Pending& b) { return a.bitmap.height > b.bitmap.height; });
  for (const Pending& glyph : pending) {
    if (!Place(glyph)) lookup_.emplace(glyph.codepoint, replacement_);
  }
}

bool FontAtlas::Place(const Pending& pending) {
  const SdfBitmap& bitmap = pending.bitmap;
  AtlasRect texels;
  if (!bitmap.pixels.empty()) {
    auto spot = packer_.Insert(bitmap.width, bitmap.height);
    while (!spot && GrowHeight()) spot = packer_.Insert(bitmap.width, bitmap.height);
    if (!spot) return false;
    texels = *spot;
    Blit(bitmap, texels);
  }
  const float perEm = 1.0f / sdf_.pixelsPerEm;
  lookup_.emplace(pending.codepoint, static_cast<std::uint32_t>(glyphs_.size()));
  glyphs_.push_back({pending.codepoint, pending.index, font_.Advance(pending.index),
                     platform::Vec2(bitmap.left, -bitmap.top) * perEm,
                     platform::Vec2(bitmap.width, bitmap.height) * perEm, texels});
  return true;
}

// Rows are appended, so every placement keeps its texels; only normalised v changes.
bool FontAtlas::GrowHeight() {
  if (height_ >= maxHeight_) return false;
  height_ = std::min(height_ * 2, maxHeight_);
  pixels_.resize(static_cast<std::size_t>(width_) * height_, 0);
  packer_.Grow(height_);
  ++generation_;
  dirtyRect_ = {0, 0, width_, height_};
  return true;
}

void FontAtlas::Blit(const SdfBitmap& bitmap, const AtlasRect& at) {
  for (int row = 0; row < bitmap.height; ++row) {
    std::memcpy(&pixels_[static_cast<std::size_t>(at.y + row) * width_ + at.x],
                &bitmap.pixels[static_cast<std::size_t>(row) * bitmap.width], static_cast<std::size_t>(bitmap.width));
  }
  dirtyRect_ = dirtyRect_.United(at);
}

}  // namespace engine
