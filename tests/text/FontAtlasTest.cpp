/*
 * Checks which glyphs an atlas holds from the start, what its distance values look like, how
 * glyphs are packed, and what happens when more are asked for than fit. The tests that look at the
 * initial Latin glyphs share the atlases of SharedFonts. Those that depend on the dirty area, the
 * generation or the size build their own, since a glyph baked by another test would change all
 * three. MarkUploaded() is called before a step whose dirty area is examined, so that earlier
 * bakes do not count.
 */
#include <gtest/gtest.h>

#include <vector>

#include "SharedFonts.h"
#include "engine/render/text/FontAtlas.h"
#include "engine/render/text/Utf8.h"

namespace {

using engine::AtlasGlyph;
using engine::AtlasRect;
using engine::FontAtlas;
using engine::FontFile;

// Texels are one byte each, stored row by row. There is no range check, so x and y must lie inside
// the atlas.
std::uint8_t Texel(const FontAtlas& atlas, int x, int y) {
  return atlas.pixels()[static_cast<std::size_t>(y) * atlas.width() + x];
}

// Rectangles that merely touch do not overlap: with one at x 0 and width 10 and another at x 10,
// the test 10 < 10 fails.
bool Overlap(const AtlasRect& a, const AtlasRect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

bool Inside(const AtlasRect& inner, const AtlasRect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
         inner.y + inner.height <= outer.y + outer.height;
}

class FontAtlasTest : public texttest::SharedFonts {};

TEST_F(FontAtlasTest, BakesLatinAtStartWithDistanceFieldsAroundTheOutline) {
  FontAtlas& atlas = regular();
  for (const char32_t c : {U'A', U'\u00E9', U'\u0141', U'\u017E', U'~'}) {
    ASSERT_TRUE(atlas.Contains(c)) << static_cast<int>(c);
    const AtlasGlyph glyph = atlas.Glyph(c);
    EXPECT_EQ(glyph.codepoint, c);
    EXPECT_FALSE(glyph.texels.empty());
    EXPECT_GT(glyph.advance, 0.0f);
    // The padding around the ink saturates towards 0; the field crosses the edge value inside.
    const AtlasRect& t = glyph.texels;
    // Two opposite corners are sampled. The last texel is at width - 1, since x + width is already
    // outside the rectangle.
    EXPECT_LT(Texel(atlas, t.x, t.y), 8);
    EXPECT_LT(Texel(atlas, t.x + t.width - 1, t.y + t.height - 1), 8);
  }
  // The middle of the I's stem is deep inside the glyph.
  const AtlasGlyph stem = atlas.Glyph(U'I');
  EXPECT_GT(Texel(atlas, stem.texels.x + stem.texels.width / 2, stem.texels.y + stem.texels.height / 2), 128 + 16);
  const AtlasGlyph space = atlas.Glyph(U' ');
  EXPECT_TRUE(space.texels.empty());
  EXPECT_GT(space.advance, 0.2f);
}

TEST_F(FontAtlasTest, PlacesEveryGlyphInsideTheAtlasWithoutOverlap) {
  for (FontAtlas* atlas : {&regular(), &bold()}) {
    std::vector<AtlasRect> placed;
    for (char32_t c = 0x20; c <= 0x17F; ++c) {
      if (!atlas->Contains(c)) continue;
      const AtlasGlyph glyph = atlas->Glyph(c);
      // A code point that came back as another one shares the replacement's rectangle, which would
      // be reported as an overlap. Glyphs without ink take up no room.
      if (glyph.texels.empty() || glyph.codepoint != c) continue;
      EXPECT_TRUE(Inside(glyph.texels, {0, 0, atlas->width(), atlas->height()})) << static_cast<int>(c);
      for (const AtlasRect& other : placed) ASSERT_FALSE(Overlap(glyph.texels, other)) << static_cast<int>(c);
      placed.push_back(glyph.texels);
    }
    // The range holds 352 code points, so this fails if the skips above left out much of it and
    // the overlap check proved little.
    EXPECT_GT(placed.size(), 300u);
  }
}

TEST(FontAtlasOnDemand, BakesNewCodePointsAndReportsTheTexelsToUpload) {
  FontAtlas atlas(FontFile::Load(engine::kDejaVuSansPath));
  // A new atlas is dirty all over, because none of it has been uploaded yet.
  EXPECT_EQ(atlas.dirtyRect(), (AtlasRect{0, 0, atlas.width(), atlas.height()}));
  atlas.MarkUploaded();
  ASSERT_FALSE(atlas.Contains(U'\u20AC'));
  const std::uint32_t generation = atlas.generation();

  const AtlasGlyph euro = atlas.Glyph(U'\u20AC');
  EXPECT_TRUE(atlas.Contains(U'\u20AC'));
  EXPECT_EQ(euro.codepoint, U'\u20AC');
  EXPECT_TRUE(atlas.dirty());
  EXPECT_EQ(atlas.dirtyRect(), euro.texels);
  // The generation stays the same because the atlas did not grow; the euro's own rectangle is all
  // that needs uploading.
  EXPECT_EQ(atlas.generation(), generation);

  atlas.MarkUploaded();
  // A second request finds the glyph already baked and must not mark anything dirty.
  atlas.Glyph(U'\u20AC');
  EXPECT_FALSE(atlas.dirty());
}

TEST(FontAtlasOnDemand, MapsCodePointsTheFontLacksToTheReplacementGlyph) {
  FontAtlas atlas(FontFile::Load(engine::kDejaVuSansPath));
  const AtlasGlyph missing = atlas.Glyph(U'\U0001F3AF');
  const AtlasGlyph replacement = atlas.Glyph(engine::kReplacementCharacter);
  EXPECT_EQ(missing.codepoint, engine::kReplacementCharacter);
  EXPECT_EQ(missing.texels, replacement.texels);
  EXPECT_FALSE(replacement.texels.empty());
}

TEST(FontAtlasGrowth, GrowsTallerKeepingEveryBakedTexel) {
  // The numbers are the width, the starting height and the greatest height. The Latin glyphs do
  // not fit in 512 by 128, so the atlas has already grown by the time the constructor returns.
  FontAtlas atlas(FontFile::Load(engine::kDejaVuSansPath), {}, 512, 128, 4096);
  EXPECT_GT(atlas.generation(), 1u);
  EXPECT_GT(atlas.height(), 128);
  const AtlasGlyph a = atlas.Glyph(U'A');
  // Copied, because the growth below may replace the pixels that the view refers to.
  const std::vector<std::uint8_t> before(atlas.pixels().begin(), atlas.pixels().end());
  const std::uint32_t generation = atlas.generation();
  atlas.MarkUploaded();

  // Greek and Cyrillic fill the rest and force at least one more doubling.
  for (char32_t c = 0x391; c <= 0x4FF && atlas.generation() == generation; ++c) atlas.Glyph(c);
  ASSERT_GT(atlas.generation(), generation);
  EXPECT_EQ(atlas.dirtyRect(), (AtlasRect{0, 0, atlas.width(), atlas.height()}));
  EXPECT_EQ(atlas.Glyph(U'A').texels, a.texels);
  for (int row = 0; row < a.texels.height; ++row) {
    for (int column = 0; column < a.texels.width; ++column) {
      const int x = a.texels.x + column, y = a.texels.y + row;
      // Growth changes the height but not the width, so the same index finds the texel in both the
      // old copy and the new pixels.
      ASSERT_EQ(Texel(atlas, x, y), before[static_cast<std::size_t>(y) * atlas.width() + x]);
    }
  }
}

TEST(FontAtlasGrowth, GivesTheReplacementGlyphOnceItCannotGrow) {
  FontAtlas atlas(FontFile::Load(engine::kDejaVuSansPath), {}, 512, 512, 512);
  char32_t c = 0x391;
  while (c <= 0x4FF && (atlas.font().GlyphIndex(c) == 0 || atlas.Glyph(c).codepoint == c)) ++c;
  // The loop passes over code points the font lacks, as those give the replacement in any atlas.
  // It stops at the first one that the font has but the atlas could not take.
  ASSERT_LE(c, 0x4FF) << "the atlas never filled up";
  EXPECT_NE(atlas.font().GlyphIndex(c), 0);
  EXPECT_EQ(atlas.Glyph(c).codepoint, engine::kReplacementCharacter);
  EXPECT_EQ(atlas.height(), 512);
}

}  // namespace
