// The store as the game uses it: typed reads with defaults, writes, deletes, and what survives a
// reopen of the save file.
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "store/TempSaveFolder.h"

namespace {

using storetest::TempSaveFolder;

// Drives the store through its public calls and checks the answers twice: from the live object,
// then from a second store opened on the same folder. Store and ExpectStored form a pair, one
// writing a key with its int or string and the other reading it back, so a table of cases can go
// through both. Tests that reopen put the first store in an inner block, because it must be gone
// before the next one reads the file. Flush is called before such a block ends when the values are
// meant to last, since destroying the store does not save pending writes.
struct Case {
  std::string key;
  std::variant<int, std::string> value;
};

// The alternative held by the variant picks the setter, so a case's C++ type decides the kind that
// is stored.
void Store(platform::KeyValueStore& store, const Case& c) {
  if (const int* number = std::get_if<int>(&c.value)) {
    store.SetInt(c.key, *number);
  } else {
    store.SetString(c.key, std::get<std::string>(c.value));
  }
}

// Reads the key as both kinds. The matching read must give the value, and the other must fall back
// to its default: a stored int 7 reads as "other kind" through GetString, with no conversion to
// "7". The defaults 12345 and "default" differ from the values the tests pass in, so a missing key
// cannot pass as a match.
void ExpectStored(const platform::KeyValueStore& store, const Case& c) {
  // Cut to 40 bytes because one key is 10000 bytes long and would swamp a failure message.
  SCOPED_TRACE("key of " + std::to_string(c.key.size()) + " bytes: " + c.key.substr(0, 40));
  EXPECT_TRUE(store.HasKey(c.key));
  if (const int* number = std::get_if<int>(&c.value)) {
    EXPECT_EQ(store.GetInt(c.key, 12345), *number);
    EXPECT_EQ(store.GetString(c.key, "other kind"), "other kind");
  } else {
    EXPECT_EQ(store.GetString(c.key, "default"), std::get<std::string>(c.value));
    EXPECT_EQ(store.GetInt(c.key, 12345), 12345);
  }
}

// Keys come from outside (names, enumerations, player input): none may be read as SQL.
const std::vector<Case> kCases = {
    {"Level", 0},
    {"level", -1},  // keys are case-sensitive
    {"GameGold_Pref", INT_MAX},
    {"GameGems_Pref", INT_MIN},
    {"PlayerName", std::string("PLAYER 1")},
    {"EnemyName", std::string()},
    {"", 7},
    {"it's", std::string("Robin's \"bow\"")},
    {"'; DROP TABLE prefs; --", 1},
    {"?1 %s \\ \n\t", std::string("%d ?2 :key @x $y")},
    {"Ключ_✓", std::string("Ünïcødé ✓ 弓")},
    {std::string("nul\0inside", 10), std::string("value\0with nul", 14)},
    {std::string(10000, 'k'), std::string(100000, 'v')},
};

TEST(KeyValueStore, AbsentKeysReadTheirDefaults) {
  TempSaveFolder folder;
  auto store = folder.Open();
  EXPECT_FALSE(store->HasKey("RandomLevel"));
  EXPECT_EQ(store->GetInt("RandomLevel", 1), 1);
  EXPECT_EQ(store->GetInt("Level"), 0);
  EXPECT_EQ(store->GetString("PlayerName", "PLAYER 1"), "PLAYER 1");
  // Still empty after the read above supplied "PLAYER 1": a default is returned, not stored.
  EXPECT_EQ(store->GetString("PlayerName"), "");
  EXPECT_TRUE(folder.log.empty());
}

TEST(KeyValueStore, ValuesRoundTripBeforeAndAfterReopen) {
  TempSaveFolder folder;
  {
    auto store = folder.Open();
    for (const Case& c : kCases) Store(*store, c);
    // A separate loop, so that each case is checked after the last write. If "Level" and "level"
    // shared an entry, the 0 would have become -1 by now.
    for (const Case& c : kCases) ExpectStored(*store, c);
    store->Flush();
  }
  auto reopened = folder.Open();
  for (const Case& c : kCases) ExpectStored(*reopened, c);
  EXPECT_TRUE(folder.log.empty());
}

TEST(KeyValueStore, AWriteOfTheOtherKindReplacesTheValue) {
  TempSaveFolder folder;
  {
    auto store = folder.Open();
    store->SetInt("Equipped_Bow", 3);
    store->SetString("Equipped_Bow", "ForestCabinBow");
    store->SetString("Bought_TaiChiBow", "1");
    store->SetInt("Bought_TaiChiBow", 1);
    store->Flush();
  }
  auto store = folder.Open();
  EXPECT_EQ(store->GetString("Equipped_Bow"), "ForestCabinBow");
  EXPECT_EQ(store->GetInt("Equipped_Bow", -1), -1);
  EXPECT_EQ(store->GetInt("Bought_TaiChiBow"), 1);
  EXPECT_EQ(store->GetString("Bought_TaiChiBow", "none"), "none");
}

TEST(KeyValueStore, DeletesLastAcrossReopen) {
  TempSaveFolder folder;
  {
    auto store = folder.Open();
    store->SetInt("a", 1);
    store->SetInt("b", 2);
    store->Flush();
    // "a" is already in the file, so this delete has to reach the disk at the next flush, not just
    // cancel a pending write.
    store->DeleteKey("a");
    store->DeleteKey("never written");
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_EQ(store->GetInt("a", -1), -1);
    store->Flush();
  }
  {
    auto store = folder.Open();
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_EQ(store->GetInt("b"), 2);
    store->DeleteAll();
    EXPECT_FALSE(store->HasKey("b"));
    store->SetString("after", "kept");  // written after DeleteAll, so it survives it
    store->Flush();
  }
  auto store = folder.Open();
  EXPECT_FALSE(store->HasKey("b"));
  EXPECT_EQ(store->GetString("after"), "kept");
}

// Each flush empties the pending writes and keeps their entries for the next ones: a write in
// a later flush, to another key, of another kind, or a delete, must not bring back what the
// reused entry held before.
TEST(KeyValueStore, WritesOfSuccessiveFlushesEachStoreTheirOwnKeyAndValue) {
  struct Write {
    std::string key;
    std::optional<std::variant<int, std::string>> value;  // none: delete
  };
  // "b" goes from int 1 to a string across flushes, and the long key is written first and deleted
  // two flushes later. The batches hold 2, 1, 2 and 3 writes, so the last one needs more entries
  // than any before it.
  const std::vector<std::vector<Write>> flushes = {
      {{"a long key that outgrows the short-string buffer", std::string(300, 'v')}, {"b", 1}},
      {{"c", 2}},
      {{"d", std::string("short")}, {"a long key that outgrows the short-string buffer", std::nullopt}},
      {{"b", std::string("now a string")}, {"e", 5}, {"f", 6}},
  };
  TempSaveFolder folder;
  {
    auto store = folder.Open();
    for (const std::vector<Write>& flush : flushes) {
      for (const Write& write : flush) {
        if (!write.value) {
          store->DeleteKey(write.key);
        } else {
          Store(*store, {write.key, *write.value});
        }
      }
      store->Flush();
    }
  }
  auto reopened = folder.Open();
  EXPECT_FALSE(reopened->HasKey("a long key that outgrows the short-string buffer"));
  for (const Case& c : std::vector<Case>{
           {"b", std::string("now a string")}, {"c", 2}, {"d", std::string("short")}, {"e", 5}, {"f", 6}}) {
    ExpectStored(*reopened, c);
  }
}

TEST(KeyValueStore, OnlyFlushedWritesSurviveTheStore) {
  TempSaveFolder folder;
  {
    auto store = folder.Open();
    store->SetInt("GameGold_Pref", 100);
    store->SetString("PlayerName", "ARIA");
    store->Flush();
    store->SetInt("GameGold_Pref", 250);
    store->SetInt("Level", 4);
    store->DeleteKey("PlayerName");
    // Shows that the unflushed 250 was accepted in memory, so the 100 read after reopening comes
    // from the missing flush.
    EXPECT_EQ(store->GetInt("GameGold_Pref"), 250);
  }
  auto store = folder.Open();
  EXPECT_EQ(store->GetInt("GameGold_Pref"), 100);
  EXPECT_EQ(store->GetString("PlayerName"), "ARIA");
  EXPECT_FALSE(store->HasKey("Level"));
}

TEST(KeyValueStore, SaveFolderIsCreatedWithItsParents) {
  TempSaveFolder folder;
  const auto nested = folder.path() / "deeper" / "still";
  {
    engine::SqliteKeyValueStore store(nested, [](std::string_view) {});
    store.SetInt("x", 1);
    store.Flush();
  }
  EXPECT_TRUE(std::filesystem::exists(nested / "prefs.sqlite"));
  engine::SqliteKeyValueStore reopened(nested, [](std::string_view) {});
  // A store that had kept its values in memory alone would give the default 0 here.
  EXPECT_EQ(reopened.GetInt("x"), 1);
}

}  // namespace
