// The baked atlas kept on disk: a run that finds a matching copy reads it and gets exactly the
// atlas a bake would make; a copy that is damaged, cut short or made from another font or other
// settings is never used, and is replaced by a fresh bake.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <vector>

#include "engine/render/text/FontAtlas.h"
#include "engine/render/text/FontSet.h"
#include "support/TempFolder.h"

namespace {

using engine::BlobCache;
using engine::FontAtlas;
using engine::FontFile;

// One name serves all the loads here, so an atlas of another font or with other settings looks for
// its copy at the same path and has to notice that what lies there is not its own.
constexpr const char* kName = "atlas-test";

// Glyph() is not const (it bakes what is missing): both atlases are asked only for what they hold.
void ExpectSameAtlas(FontAtlas&& actual, FontAtlas& expected) {
  // A failed ASSERT leaves this helper but not the test that called it.
  ASSERT_EQ(actual.width(), expected.width());
  ASSERT_EQ(actual.height(), expected.height());
  EXPECT_EQ(actual.generation(), expected.generation());
  EXPECT_EQ(actual.glyphCount(), expected.glyphCount());
  EXPECT_TRUE(std::ranges::equal(actual.pixels(), expected.pixels()));
  for (char32_t c = 0x20; c <= 0x17F; ++c) {
    ASSERT_EQ(actual.Contains(c), expected.Contains(c)) << static_cast<int>(c);
    // A code point neither atlas holds is skipped before Glyph() is reached. The expected atlas is
    // often the suite's shared bake, and a glyph added here would change what later comparisons
    // are made against.
    if (!expected.Contains(c)) continue;
    const engine::AtlasGlyph got = actual.Glyph(c), want = expected.Glyph(c);
    EXPECT_EQ(got.codepoint, want.codepoint);
    EXPECT_EQ(got.index, want.index);
    EXPECT_EQ(got.advance, want.advance);
    EXPECT_EQ(got.offset, want.offset);
    EXPECT_EQ(got.size, want.size);
    EXPECT_EQ(got.texels, want.texels) << static_cast<int>(c);
  }
}

std::vector<char> Bytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Truncating drops the old contents, so a shortened copy has no leftover tail. The temporary
// stream closes at the end of the statement, which puts the bytes in the file before the next load
// reads it.
void Write(const std::filesystem::path& file, const std::vector<char>& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Fresh bakes to compare against, kept apart from the shared fonts that other tests add glyphs to.
class FontAtlasCacheTest : public ::testing::Test {
 protected:
  // DamagedCopy inherits this fixture and runs as a suite of its own, so this is called more than
  // once; the check keeps the first bakes.
  static void SetUpTestSuite() {
    if (regular_) return;
    regular_ = std::make_unique<FontAtlas>(FontFile::Load(engine::kDejaVuSansPath));
    bold_ = std::make_unique<FontAtlas>(FontFile::Load(engine::kDejaVuSansBoldPath));
  }
  static FontAtlas& regular() { return *regular_; }
  static FontAtlas& bold() { return *bold_; }

  FontAtlas LoadRegular() const {
    return FontAtlas::LoadOrBake(FontFile::Load(engine::kDejaVuSansPath), cache_, kName);
  }
  std::filesystem::path File() const { return cache_.PathOf(kName); }

  testsupport::TempFolder folder_;
  // Must stay declared after folder_, whose path its initialiser reads. GoogleTest builds a new
  // fixture for each test, so each one starts without a stored atlas.
  BlobCache cache_{folder_.path() / "cache"};

 private:
  static inline std::unique_ptr<FontAtlas> regular_;
  static inline std::unique_ptr<FontAtlas> bold_;
};

TEST_F(FontAtlasCacheTest, AStoredAtlasIsReadBackAsBakedAndNotRewritten) {
  // The folder is new, so this load has to bake. The second one below finds the stored file, and
  // both must equal the bake made without a cache.
  ExpectSameAtlas(LoadRegular(), regular());
  ASSERT_TRUE(std::filesystem::exists(File()));
  const auto written = std::filesystem::last_write_time(File());
  const std::vector<char> stored = Bytes(File());

  ExpectSameAtlas(LoadRegular(), regular());
  EXPECT_EQ(std::filesystem::last_write_time(File()), written) << "a matching copy is read, not baked again";
  EXPECT_EQ(Bytes(File()), stored);
}

TEST_F(FontAtlasCacheTest, GlyphsBakedLaterStillGoWhereTheCachedAtlasHasRoom) {
  LoadRegular();
  FontAtlas cached = LoadRegular();
  // A separate bake is used instead of regular(), because the loop below adds glyphs to it. Both
  // atlases take the three glyphs in the same order, so equal rectangles show that the cached one
  // resumed with the same free space.
  FontAtlas baked(FontFile::Load(engine::kDejaVuSansPath));
  for (const char32_t c : {U'\u20AC', U'\u0416', U'\u03A9'}) EXPECT_EQ(cached.Glyph(c).texels, baked.Glyph(c).texels);
  EXPECT_TRUE(std::ranges::equal(cached.pixels(), baked.pixels()));
}

// `what` becomes part of the test's name, so it may hold just letters, digits and underscores;
// `apply` edits the stored bytes in place.
struct Damage {
  const char* what;
  std::function<void(std::vector<char>&)> apply;
};

class DamagedCopy : public FontAtlasCacheTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedCopy, IsRebakedAndReplaced) {
  LoadRegular();
  std::vector<char> bytes = Bytes(File());
  GetParam().apply(bytes);
  Write(File(), bytes);

  // This load meets the damaged file and must return what a fresh bake gives. The time is read
  // after it, so the third load shows whether a usable copy was put back: if not, that load would
  // have to write again.
  ExpectSameAtlas(LoadRegular(), regular());
  const auto rewritten = std::filesystem::last_write_time(File());
  LoadRegular();
  EXPECT_EQ(std::filesystem::last_write_time(File()), rewritten) << "the replacement is good and kept";
}

// The flips change one bit and keep the length, so the contents must give them away. "longer" is
// the reverse: the original bytes are intact and 64 zeros follow, so the length has to be checked
// too.
INSTANTIATE_TEST_SUITE_P(Cache, DamagedCopy,
                         ::testing::Values(Damage{"empty", [](std::vector<char>& b) { b.clear(); }},
                                           Damage{"cut_short", [](std::vector<char>& b) { b.resize(b.size() / 2); }},
                                           Damage{"one_texel_flipped",
                                                  [](std::vector<char>& b) { b[b.size() - 100] ^= 0x40; }},
                                           Damage{"glyph_table_flipped", [](std::vector<char>& b) { b[200] ^= 0x01; }},
                                           Damage{"other_key", [](std::vector<char>& b) { b[8] ^= 0x01; }},
                                           Damage{"longer", [](std::vector<char>& b) { b.insert(b.end(), 64, '\0'); }}),
                         [](const auto& param) { return std::string(param.param.what); });

TEST_F(FontAtlasCacheTest, AnotherFontOrOtherSettingsUnderTheSameNameAreBakedAfresh) {
  LoadRegular();
  ExpectSameAtlas(FontAtlas::LoadOrBake(FontFile::Load(engine::kDejaVuSansBoldPath), cache_, kName), bold());

  engine::SdfSettings wider;
  wider.padding = 10;
  wider.distanceScale = 12.8f;
  // Baked directly with the same settings and no cache, so pixels reused from either of the
  // earlier loads would show up as a difference.
  FontAtlas expected(FontFile::Load(engine::kDejaVuSansPath), wider);
  ExpectSameAtlas(FontAtlas::LoadOrBake(FontFile::Load(engine::kDejaVuSansPath), cache_, kName, wider), expected);
}

TEST_F(FontAtlasCacheTest, AnUnwritableFolderOnlyCostsTheBake) {
  // On Linux /proc is a kernel file system where folders cannot be created, even by root. Reading
  // and storing both fail there, and the load must still return a complete atlas.
  const BlobCache nowhere("/proc/archery-no-such-folder");
  ExpectSameAtlas(FontAtlas::LoadOrBake(FontFile::Load(engine::kDejaVuSansPath), nowhere, kName), regular());
}

}  // namespace
