/*
 * Turns the catalogue's JSON into three filled tabs, checking values as it reads them. Load walks
 * kTabs, whose rows tie a tab to its JSON list, its length and its range of enumerators, and
 * ItemOf reads one entry against that row. A failed check calls Fail on the field concerned, so
 * the report points at the right place in the file.
 */
#include "content/menu/InventoryCatalogue.h"

#include <set>

#include "content/JsonField.h"

namespace content {

namespace {

using Item = SelectedInventoryItemType;

struct TabFormat {
  ButtonType type;
  const char* field;
  std::size_t count;
  Item first;  // the tab's items are consecutive enumerators
  Item last;
  const char* kind;
};

constexpr std::array<TabFormat, 3> kTabs{{
    {ButtonType::Bow, "bows", InventoryCatalogue::kBows, Item::ForestCabinBow, Item::EmeraldViperBow, "bow"},
    {ButtonType::Arrow, "arrows", InventoryCatalogue::kArrows, Item::TrainingArrow, Item::EchoFangArrow, "arrow"},
    {ButtonType::Skins, "characters", InventoryCatalogue::kCharacters, Item::Defalut, Item::Premium, "character"},
}};

int Percent(const JsonField& field) {
  const int value = field.Int();
  if (value < 0 || value > 100) field.Fail("a percentage from 0 to 100");
  return value;
}

CatalogueItem ItemOf(const JsonField& entry, const TabFormat& format) {
  CatalogueItem item;
  const JsonField name = entry.Field("item");
  item.item = name.Enum<Item>("SelectedInventoryItemType");
  // A name can be a valid enumerator and still sit in the wrong list: ForestCabinBow under
  // "arrows" parses, then fails this range check.
  if (item.item < format.first || item.item > format.last) name.Fail(std::string("the name of a ") + format.kind);
  item.title = entry.Field("title").String();
  item.price = entry.Field("price").Int();
  if (item.price < 0) entry.Field("price").Fail("a price of 0 or more");
  const std::string currency = entry.Field("currency").String();
  if (currency != "coins" && currency != "gems") entry.Field("currency").Fail("\"coins\" or \"gems\"");
  // Only the two checked words get this far, so anything but "coins" means gems.
  item.onGold = currency == "coins";
  const std::vector<JsonField> stats = entry.Field("stats").Array(2);
  if (stats.size() != 2) entry.Field("stats").Fail("exactly two stats");
  item.stat1 = Percent(stats[0]);
  item.stat2 = Percent(stats[1]);
  item.ownedAtStart = entry.Field("ownedAtStart").Bool();
  item.color = entry.Field("color").Color();
  item.accent = entry.Field("accent").Color();
  if (format.type == ButtonType::Skins) item.hat = entry.Field("hat").String();
  return item;
}

}  // namespace

InventoryCatalogue InventoryCatalogue::Load(const std::filesystem::path& file) {
  const JsonField root = JsonField::Load(file);
  InventoryCatalogue catalogue;
  for (const TabFormat& format : kTabs) {
    // The slot comes from the enumerator's value, the same cast Of uses, so the order of the rows
    // in kTabs doesn't matter.
    CatalogueTab& tab = catalogue.tabs_[static_cast<std::size_t>(format.type)];
    tab.type = format.type;
    const std::vector<JsonField> names = root.Field("statNames").Field(NameOf(format.type)).Array(2);
    tab.statNames = {names[0].String(), names[1].String()};
    const JsonField list = root.Field(format.field);
    const std::vector<JsonField> entries = list.Array(format.count);
    if (entries.size() != format.count) list.Fail("exactly " + std::to_string(format.count) + " " + format.kind + "s");
    std::set<Item> seen;
    for (const JsonField& entry : entries) {
      tab.items.push_back(ItemOf(entry, format));
      // The entry is already in the tab here; insert reports false in second when an earlier entry
      // has the same item.
      if (!seen.insert(tab.items.back().item).second)
        entry.Field("item").Fail(std::string("a ") + format.kind + " not listed before");
    }
  }
  return catalogue;
}

}  // namespace content
