// The inventory's items as content/data/catalogue.json authors them: per tab (bows, arrows,
// characters) the cards in display order, each with its title, price and currency, two stats in
// percent, whether the scene starts it owned, and the colours (and, for characters, the hat) of
// its preview model. A malformed file throws ContentError naming the field.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "core/ButtonType.h"
#include "core/SelectedInventoryItemType.h"
#include "platform/math/Math.h"

namespace content {

struct CatalogueItem {
  SelectedInventoryItemType item = SelectedInventoryItemType::Defalut;
  std::string title;
  int price = 0;
  bool onGold = true;  // false: gems
  int stat1 = 0;
  int stat2 = 0;
  bool ownedAtStart = false;
  platform::Color color = platform::Color::White();
  platform::Color accent = platform::Color::White();
  std::string hat;  // characters only
};

struct CatalogueTab {
  ButtonType type = ButtonType::Bow;
  std::array<std::string, 2> statNames;
  std::vector<CatalogueItem> items;
};

class InventoryCatalogue {
 public:
  static constexpr std::size_t kBows = 12;
  static constexpr std::size_t kArrows = 12;
  static constexpr std::size_t kCharacters = 9;

  static InventoryCatalogue Load(const std::filesystem::path& file);
  const CatalogueTab& Of(ButtonType type) const { return tabs_[static_cast<std::size_t>(type)]; }
  const std::array<CatalogueTab, 3>& tabs() const { return tabs_; }

 private:
  std::array<CatalogueTab, 3> tabs_;  // by ButtonType
};

}  // namespace content
