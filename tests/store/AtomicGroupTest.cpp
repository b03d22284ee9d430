// Atomic groups: what a purchase relies on. Their writes are durable together when the group
// ends, undone together when it throws, and a flush that fails keeps them whole for the next one.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <stdexcept>

#include "store/TempSaveFolder.h"

namespace {

using storetest::TempSaveFolder;

struct Refused : std::runtime_error {
  Refused() : std::runtime_error("refused") {}
};

// A purchase: take the price, record the item, equip it; refuse when the coins do not reach.
void Buy(platform::KeyValueStore& store, const char* item, int price) {
  store.Atomically([&](platform::KeyValueStore& s) {
    const int coins = s.GetInt("GameGold_Pref");
    s.SetInt("GameGold_Pref", coins - price);
    s.SetInt(std::string("Bought_") + item, 1);
    s.SetString("Equipped_Bow", item);
    if (coins < price) throw Refused();
  });
}

class AtomicGroup : public ::testing::Test {
 protected:
  void SetUp() override {
    store = folder.Open();
    store->SetInt("GameGold_Pref", 100);
    store->SetString("Equipped_Bow", "ForestCabinBow");
    store->Flush();
  }

  TempSaveFolder folder;
  std::unique_ptr<engine::SqliteKeyValueStore> store;
};

TEST_F(AtomicGroup, IsDurableWhenItEndsWithoutAFlush) {
  Buy(*store, "TaiChiBow", 60);
  EXPECT_EQ(store->GetInt("GameGold_Pref"), 40);
  store.reset();
  store = folder.Open();
  EXPECT_EQ(store->GetInt("GameGold_Pref"), 40);
  EXPECT_EQ(store->GetInt("Bought_TaiChiBow"), 1);
  EXPECT_EQ(store->GetString("Equipped_Bow"), "TaiChiBow");
}

TEST_F(AtomicGroup, ThatThrowsLeavesNoTraceInMemoryOrOnDisk) {
  store->SetInt("Level", 3);  // unflushed, outside the group: not the group's to undo
  EXPECT_THROW(Buy(*store, "TrinityBow", 500), Refused);
  EXPECT_EQ(store->GetInt("GameGold_Pref"), 100);
  EXPECT_FALSE(store->HasKey("Bought_TrinityBow"));
  EXPECT_EQ(store->GetString("Equipped_Bow"), "ForestCabinBow");
  EXPECT_EQ(store->GetInt("Level"), 3);
  store.reset();
  store = folder.Open();
  EXPECT_EQ(store->GetInt("GameGold_Pref"), 100);
  EXPECT_FALSE(store->HasKey("Bought_TrinityBow"));
  EXPECT_FALSE(store->HasKey("Level"));
}

TEST_F(AtomicGroup, SeesItsOwnWritesAndCountsCallsOnTheStoreItself) {
  // Game code inside a group may reach the store through the world rather than the argument.
  platform::KeyValueStore& world = *store;
  EXPECT_THROW(store->Atomically([&](platform::KeyValueStore& s) {
    world.SetInt("GameGold_Pref", 1);
    EXPECT_EQ(s.GetInt("GameGold_Pref"), 1);
    s.DeleteAll();
    EXPECT_FALSE(world.HasKey("Equipped_Bow"));
    world.SetString("Equipped_Bow", "TheBladeBow");
    EXPECT_EQ(s.GetString("Equipped_Bow"), "TheBladeBow");
    world.Flush();  // must not make half a group durable
    throw Refused();
  }),
               Refused);
  EXPECT_EQ(store->GetInt("GameGold_Pref"), 100);
  EXPECT_EQ(store->GetString("Equipped_Bow"), "ForestCabinBow");
  store.reset();
  store = folder.Open();
  EXPECT_EQ(store->GetInt("GameGold_Pref"), 100);
  EXPECT_EQ(store->GetString("Equipped_Bow"), "ForestCabinBow");
}

TEST_F(AtomicGroup, InnerGroupThatThrowsUndoesOnlyItsOwnWrites) {
  store->Atomically([&](platform::KeyValueStore& s) {
    s.SetInt("GameGems_Pref", 5);
    try {
      Buy(s, "TrinityBow", 500);
    } catch (const Refused&) {
    }
    s.SetInt("AimAssistance", 2);
  });
  store.reset();
  store = folder.Open();
  EXPECT_EQ(store->GetInt("GameGems_Pref"), 5);
  EXPECT_EQ(store->GetInt("AimAssistance"), 2);
  EXPECT_EQ(store->GetInt("GameGold_Pref"), 100);
  EXPECT_FALSE(store->HasKey("Bought_TrinityBow"));
}

// Another process holding the write lock makes the commit fail: the game keeps playing on the
// values in memory, and the next flush writes the whole group.
TEST_F(AtomicGroup, FailedCommitStaysWholeForTheNextFlush) {
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(folder.file().c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

  Buy(*store, "TaiChiBow", 60);
  EXPECT_EQ(store->GetInt("GameGold_Pref"), 40);
  ASSERT_EQ(folder.log.size(), 1u);
  EXPECT_NE(folder.log[0].find("could not be written"), std::string::npos) << folder.log[0];

  ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(other);
  store->Flush();
  store.reset();
  store = folder.Open();
  EXPECT_EQ(store->GetInt("GameGold_Pref"), 40);
  EXPECT_EQ(store->GetInt("Bought_TaiChiBow"), 1);
  EXPECT_EQ(folder.log.size(), 1u);
}

}  // namespace
