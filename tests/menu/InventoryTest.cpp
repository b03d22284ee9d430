// The inventory on the launched game: buying with enough and too few coins, the price equal to
// the balance, selecting the equipped card, the grid's snap to the equipped row, and the play
// button that leads to the level map.
#include "menu/MenuWorld.h"

#include "menu/InventoryMenu.h"
#include "menu/PopupManager.h"
#include "menu/ShopManager.h"

namespace menutest {
namespace {

InventoryMenu& BowMenu(MenuWorld& menu) {
  for (InventoryMenu* inventory : menu.world().FindObjectsOfType<InventoryMenu>(true)) {
    if (inventory->type == ButtonType::Bow) return *inventory;
  }
  throw std::runtime_error("no bow menu");
}

MenuItemButton& Card(MenuWorld& menu, std::string_view name) {
  return *menu.Object("Card_" + std::string(name)).GetComponent<MenuItemButton>();
}

MenuWorld& OpenBows(MenuWorld& menu) {
  menu.Tap("InventoryTab");
  menu.Settle();
  return menu;
}

TEST_F(MenuTest, BuyingABowTakesThePriceAndEquipsIt) {
  MenuWorld& menu = OpenBows(Launch({.storedInts = {{"GameGold_Pref", 1500}}}));
  menu.Tap("Card_BlackWidowBow");  // 1200 coins
  EXPECT_TRUE(menu.Shown("BuyButton"));
  menu.Tap("BuyButton");
  EXPECT_EQ(menu.store().GetInt("GameGold_Pref"), 300);
  EXPECT_EQ(menu.store().GetInt("Bought_BlackWidowBow"), 1);
  EXPECT_EQ(menu.store().GetString("Equipped_Bow"), "BlackWidowBow");
  MenuItemButton& bought = Card(menu, "BlackWidowBow");
  EXPECT_FALSE(bought.isLocked);
  EXPECT_TRUE(bought.isEquipped);
  EXPECT_TRUE(bought.EquippedTextObj->activeSelf());
  EXPECT_FALSE(Card(menu, "ForestCabinBow").EquippedTextObj->activeSelf());
  EXPECT_TRUE(menu.Shown("PlayButton"));
  EXPECT_FALSE(menu.Shown("BuyButton"));
  EXPECT_FALSE(menu.Shown("EquipButton"));
  EXPECT_EQ(menu.Find<FrontMenuPanel>().topBar.totalCoins->text(), "300");

  // The old bow is owned: selecting it offers to equip it again.
  menu.Tap("Card_ForestCabinBow");
  EXPECT_TRUE(menu.Shown("EquipButton"));
  menu.Tap("EquipButton");
  EXPECT_EQ(menu.store().GetString("Equipped_Bow"), "ForestCabinBow");
}

TEST_F(MenuTest, TooFewCoinsOpensTheNotEnoughPopupAndChangesNothing) {
  MenuWorld& menu = OpenBows(Launch({.storedInts = {{"GameGold_Pref", 1199}}}));
  menu.Tap("Card_BlackWidowBow");
  menu.Tap("BuyButton");
  EXPECT_TRUE(menu.Shown("NotEnoughGoldPopup"));
  EXPECT_EQ(menu.store().GetInt("GameGold_Pref"), 1199);
  EXPECT_FALSE(menu.store().HasKey("Bought_BlackWidowBow"));
  EXPECT_EQ(menu.store().GetString("Equipped_Bow"), "ForestCabinBow");
  EXPECT_TRUE(Card(menu, "BlackWidowBow").isLocked);
}

TEST_F(MenuTest, GemItemsAreBoughtWithGemsAndAPriceEqualToTheBalanceLeavesZero) {
  MenuWorld& menu = OpenBows(Launch({.storedInts = {{"GameGold_Pref", 5000}, {"GameGems_Pref", 25}}}));
  menu.Tap("Card_TheBladeBow");  // 25 gems
  menu.Tap("BuyButton");
  EXPECT_EQ(menu.store().GetInt("GameGems_Pref"), 0);
  EXPECT_EQ(menu.store().GetInt("GameGold_Pref"), 5000);
  EXPECT_EQ(menu.store().GetString("Equipped_Bow"), "TheBladeBow");
  menu.Tap("Card_TrinityBow");  // 40 gems
  menu.Tap("BuyButton");
  EXPECT_TRUE(menu.Shown("NotEnoughGemsPopup"));
}

TEST_F(MenuTest, SelectingTheEquippedCardShowsOnlyPlayWhichOpensTheMap) {
  MenuWorld& menu = OpenBows(Launch());
  menu.Tap("Card_ForestCabinBow");
  EXPECT_TRUE(menu.Shown("PlayButton"));
  EXPECT_FALSE(menu.Shown("BuyButton"));
  EXPECT_FALSE(menu.Shown("EquipButton"));
  menu.Tap("PlayButton");
  menu.Settle();
  EXPECT_TRUE(menu.Shown("LevelScreen"));
  EXPECT_FALSE(menu.Shown("InventoryScreen"));
}

struct SnapCase {
  const char* equipped;
  int row;  // of the equipped card, clamped to the third
};

class GridSnap : public MenuTest, public ::testing::WithParamInterface<SnapCase> {};

TEST_P(GridSnap, ScrollsToTheEquippedRowUpToTheThird) {
  MenuWorld& menu = OpenBows(Launch({.storedInts = {{"Bought_" + std::string(GetParam().equipped), 1}},
                                     .storedStrings = {{"Equipped_Bow", GetParam().equipped}}}));
  InventoryMenu& bows = BowMenu(menu);
  EXPECT_EQ(bows.rowNumber, GetParam().row);
  EXPECT_FLOAT_EQ(bows.oneTileSize, 250);  // cell height and spacing
  // The grid holds three rows and its view two: the scroll view's spring keeps the last row at
  // the bottom of the view when the snap asks for more.
  const float end = bows.levelButtonsScrollRect->sizeDelta().y - 500;
  EXPECT_NEAR(bows.levelButtonsScrollRect->anchoredPosition().y, std::min(GetParam().row * 250.0f, end), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Rows, GridSnap,
                         ::testing::Values(SnapCase{"ForestCabinBow", 0}, SnapCase{"ShadowFangBow", 2},
                                           SnapCase{"EmeraldViperBow", 2}, SnapCase{"NoSuchBow", 0}));

}  // namespace
}  // namespace menutest
