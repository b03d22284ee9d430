// The icon atlas painted from the shipped sprites.json: every icon the game names has a cell
// of its own holding a drawn picture (opaque body, anti-aliased edge, several shades, nothing
// cut off at the cell's edge), no two icons alike, and the world's sprite library holds them
// all once the game's data is loaded, unpainted until something draws one.
#include <gtest/gtest.h>

#include <set>

#include "content/GameData.h"
#include "content/icons/IconAtlas.h"
#include "content/icons/IconDrawings.h"
#include "content/icons/IconNames.h"
#include "engine/input/InstallInput.h"
#include "engine/store/ProvideKeyValueStore.h"
#include "engine/ui/InstallUi.h"
#include "support/TempFolder.h"

namespace {

using platform::Color;
using platform::Rect;

// What one pass over a cell's pixels finds. The counts are absolute, so the test compares them
// with the cell's own area or width.
struct CellCensus {
  int opaque = 0;
  int partial = 0;  // anti-aliased edge pixels
  int edgeInk = 0;  // drawn pixels on the cell's border
  // Colours of fully opaque pixels only, so that blending at the edges does not add shades.
  std::set<std::uint32_t> shades;
  // The silhouette, row by row, true where alpha is above 127. Masks of cells with different pixel
  // counts differ in length and so never compare equal.
  std::vector<bool> mask;
};

// Reads four bytes per pixel, alpha last, in rows of the texture's width. It does no bounds
// checks: the cell must lie inside the texture, which the caller asserts first.
CellCensus Census(const platform::Texture& texture, const Rect& cell) {
  CellCensus census;
  const int x0 = static_cast<int>(cell.x), y0 = static_cast<int>(cell.y);
  const int w = static_cast<int>(cell.width), h = static_cast<int>(cell.height);
  for (int y = y0; y < y0 + h; ++y) {
    for (int x = x0; x < x0 + w; ++x) {
      const std::uint8_t* p = &texture.pixels[(static_cast<std::size_t>(y) * texture.width + x) * 4];
      const bool border = x == x0 || y == y0 || x == x0 + w - 1 || y == y0 + h - 1;
      // Counts even the faintest alpha, since a drawing that touches the outermost ring of pixels
      // may be cut off there.
      if (border && p[3] > 0) ++census.edgeInk;
      if (p[3] == 255) {
        ++census.opaque;
        // Keeps the top five bits of each channel, so near-equal colours count as one shade: 200
        // and 207 both become 25, while 208 becomes 26.
        census.shades.insert((p[0] >> 3) << 10 | (p[1] >> 3) << 5 | (p[2] >> 3));
      } else if (p[3] > 25 && p[3] < 230) {
        ++census.partial;
      }
      census.mask.push_back(p[3] > 127);
    }
  }
  return census;
}

// Loaded from disk on the first call and then kept for later ones.
const content::SpriteCatalogue& Catalogue() {
  static const content::SpriteCatalogue catalogue =
      content::SpriteCatalogue::Load(content::DataFolder() / "sprites.json");
  return catalogue;
}

TEST(IconAtlas, EveryIconIsADrawnPictureInItsOwnCell) {
  const content::icons::IconAtlas atlas(Catalogue());
  const platform::Texture texture = atlas.Paint();
  EXPECT_EQ(platform::Vec2(texture.width, texture.height), atlas.size());
  // An assertion that stops the test, because Census indexes the pixels by this size.
  ASSERT_EQ(texture.pixels.size(), static_cast<std::size_t>(texture.width) * texture.height * 4);
  const std::string_view named[] = {content::icons::kCoin,
                                    content::icons::kGem,
                                    content::icons::kStar,
                                    content::icons::kLock,
                                    content::icons::kSettings,
                                    content::icons::kHome,
                                    content::icons::kArmory,
                                    content::icons::kShop,
                                    content::icons::kClose,
                                    content::icons::kArrows,
                                    content::icons::kWind,
                                    content::icons::kPlay,
                                    content::icons::kPause,
                                    content::icons::kAd,
                                    content::icons::kAim,
                                    content::icons::kCheck,
                                    "weapon_bow_0",
                                    "weapon_bow_1",
                                    "weapon_bow_2",
                                    "weapon_bow_3",
                                    "weapon_spear_0",
                                    "weapon_spear_1",
                                    "weapon_spear_2",
                                    "weapon_axe_0",
                                    "weapon_axe_1",
                                    "weapon_axe_2",
                                    "weapon_card_bow",
                                    "weapon_card_spear",
                                    "weapon_card_axe"};
  // Together with the lookup of each name below, equal counts mean that the atlas holds no icon
  // missing from this list. A name listed twice would not slip through, as its mask would equal
  // its own earlier one.
  EXPECT_EQ(atlas.cells().size(), std::size(named));
  std::vector<std::pair<std::string_view, std::vector<bool>>> masks;
  for (const std::string_view id : named) {
    SCOPED_TRACE(std::string(id));
    const auto found = atlas.cells().find(id);
    ASSERT_NE(found, atlas.cells().end());
    const Rect& cell = found->second;
    // These four stop the test before Census could read an empty cell or run past the right or
    // bottom of the texture.
    ASSERT_GT(cell.width, 0);
    ASSERT_GT(cell.height, 0);
    ASSERT_LE(cell.xMax(), texture.width);
    ASSERT_LE(cell.yMax(), texture.height);
    const CellCensus census = Census(texture, cell);
    const float area = cell.width * cell.height;
    // The limits grow with the cell: at 100 by 100 pixels the opaque count must lie between 1200
    // and 9000, and there must be more than 100 edge pixels.
    EXPECT_GT(census.opaque, area * 0.12f) << "too little body";
    EXPECT_LT(census.opaque, area * 0.9f) << "a filled square, not a shape";
    EXPECT_GT(census.partial, cell.width) << "hard, aliased edges";
    EXPECT_GE(census.shades.size(), 12u) << "a flat colour";
    EXPECT_EQ(census.edgeInk, 0) << "the drawing runs off its cell";
    // Comparing with the masks gathered so far covers each pair once. Only the shape counts, so
    // two icons that differ in colour alone fail.
    for (const auto& [other, mask] : masks) EXPECT_NE(mask, census.mask) << "drawn like " << other;
    masks.emplace_back(id, census.mask);
  }
}

TEST(IconAtlas, LoadingTheGameFillsTheSpriteLibrary) {
  // Declared before the world so that the folder is removed only after the world, whose store was
  // given its path, has been destroyed.
  testsupport::TempFolder save;
  platform::World world;
  engine::ProvideKeyValueStore(world, save.path());
  engine::InstallScriptedInput(world);
  engine::InstallUi(world);
  // Runs after the store, input and UI are installed in the world; the sprite library is looked up
  // once the data is in.
  content::ProvideGameData(world);
  const auto& library = world.Get<platform::SpriteLibrary>();
  // Walks the drawings themselves, so a newly added drawing is checked here without a list to
  // extend.
  for (const content::icons::IconDrawing& drawing : content::icons::IconDrawings()) {
    const platform::SpriteRegion* region = library.Find(drawing.id);
    // Stops the test on a missing region, since the lines below dereference it.
    ASSERT_NE(region, nullptr) << drawing.id;
    EXPECT_GT(region->uv.width, 0);
    // Texture coordinates are fractions of the sheet, so a region must end at 1 or before,
    // whatever the sheet's size in pixels.
    EXPECT_LE(region->uv.xMax(), 1.0f);
    EXPECT_LE(region->uv.yMax(), 1.0f);
    // Neither loading the data nor finding a region may paint the sheet.
    EXPECT_FALSE(region->sheet->painted()) << "nothing has drawn an icon yet";
  }
}

}  // namespace
