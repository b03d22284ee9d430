// A purchase takes the price and records the item (and the equipped choice) as one atomic store
// change: a game killed between the two, even right after something else flushed the store,
// keeps its coins and lacks the item; one killed after the purchase has both.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/store/SqliteKeyValueStore.h"
#include "menu/MenuWorld.h"

namespace menutest {
namespace {

std::filesystem::path SaveFolder(const char* name) { return std::filesystem::path(::testing::TempDir()) / name; }

// Runs in the death-test child: buys the bow and is killed at `moment`.
enum class KillAt { BetweenPriceAndItem, AfterPurchase };

[[noreturn]] void BuyAndDie(const std::filesystem::path& folder, KillAt moment) {
  MenuWorld menu(folder, {.storedInts = {{"GameGold_Pref", 1500}}});
  menu.Tap("InventoryTab");
  menu.Settle();
  menu.Tap("Card_BlackWidowBow");
  if (moment == KillAt::BetweenPriceAndItem) {
    menu.shell->data->playerDataScriptable.OnCoinsAddition.Subscribe([&menu] {
      menu.store().Flush();  // as a pause would, right after the price was taken
      _exit(0);
    });
  }
  menu.Tap("BuyButton");
  _exit(0);
}

struct Saved {
  int coins;
  bool bought;
  std::string equipped;
};

Saved Reopen(const std::filesystem::path& folder) {
  engine::SqliteKeyValueStore store(folder, [](std::string_view) {});
  return {store.GetInt("GameGold_Pref"), store.GetInt("Bought_BlackWidowBow") == 1, store.GetString("Equipped_Bow")};
}

TEST(AtomicPurchase, AKillBetweenPriceAndItemKeepsTheCoins) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const std::filesystem::path folder = SaveFolder("menu-kill-mid-purchase");
  std::filesystem::remove_all(folder);
  EXPECT_EXIT(BuyAndDie(folder, KillAt::BetweenPriceAndItem), ::testing::ExitedWithCode(0), "");
  const Saved saved = Reopen(folder);
  EXPECT_EQ(saved.coins, 1500);
  EXPECT_FALSE(saved.bought);
  EXPECT_EQ(saved.equipped, "ForestCabinBow");
  std::filesystem::remove_all(folder);
}

TEST(AtomicPurchase, AKillAfterThePurchaseKeepsPriceAndItemTogether) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const std::filesystem::path folder = SaveFolder("menu-kill-after-purchase");
  std::filesystem::remove_all(folder);
  EXPECT_EXIT(BuyAndDie(folder, KillAt::AfterPurchase), ::testing::ExitedWithCode(0), "");
  const Saved saved = Reopen(folder);
  EXPECT_EQ(saved.coins, 300);
  EXPECT_TRUE(saved.bought);
  EXPECT_EQ(saved.equipped, "BlackWidowBow");
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace menutest
