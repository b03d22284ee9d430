// The font work that runs on worker threads: each starting glyph baked on the workers holds its
// own distance field, and a preload hands its fonts to the renderer that takes them from another
// thread (a second renderer gets its own).
#include <gtest/gtest.h>

#include <thread>

#include "engine/render/text/FontAtlas.h"
#include "engine/render/text/UiFontPreload.h"
#include "support/TempFolder.h"

namespace {

using engine::FontAtlas;
using engine::FontFile;

TEST(FontThreads, EveryGlyphBakedOnTheWorkersIsItsOwnDistanceField) {
  FontAtlas atlas(FontFile::Load(engine::kDejaVuSansPath));
  const FontFile& font = atlas.font();
  int checked = 0;
  for (char32_t c = 0x20; c <= 0x17F; ++c) {
    if (!atlas.Contains(c)) continue;
    const engine::AtlasGlyph glyph = atlas.Glyph(c);
    if (glyph.codepoint != c || glyph.texels.empty()) continue;
    const engine::SdfBitmap own = font.RenderSdf(glyph.index, atlas.sdf());
    ASSERT_EQ(own.width, glyph.texels.width) << static_cast<int>(c);
    ASSERT_EQ(own.height, glyph.texels.height) << static_cast<int>(c);
    for (int row = 0; row < own.height; ++row) {
      const auto placed = atlas.pixels().subspan(
          static_cast<std::size_t>(glyph.texels.y + row) * atlas.width() + glyph.texels.x, own.width);
      ASSERT_TRUE(std::ranges::equal(
          placed, std::span(own.pixels).subspan(static_cast<std::size_t>(row) * own.width, own.width)))
          << static_cast<int>(c) << " row " << row;
    }
    ++checked;
  }
  EXPECT_GT(checked, 300);
}

TEST(FontThreads, APreloadHandsItsFontsToTheFirstTakerOnAnyThread) {
  const testsupport::TempFolder folder;
  const engine::BlobCache cache(folder.path() / "cache");
  engine::UiFontPreload preload(cache);
  std::optional<engine::FontSet> first;
  std::optional<engine::FontSet> second;
  {
    std::jthread renderer([&] { first.emplace(preload.Take()); });
    std::jthread another([&] { second.emplace(preload.Take()); });
  }
  ASSERT_TRUE(first && second);
  for (auto weight : {engine::FontWeight::Regular, engine::FontWeight::Bold}) {
    EXPECT_TRUE(std::ranges::equal(first->atlas(weight).pixels(), second->atlas(weight).pixels()));
  }
  EXPECT_TRUE(std::filesystem::exists(cache.PathOf("atlas-DejaVuSans")));
}

}  // namespace
