// An unusable save file never stops the game: it is moved aside (kept for inspection), one line
// says so, and the game goes on with a fresh store that saves normally.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <functional>
#include <iterator>

#include "store/TempSaveFolder.h"

namespace {

namespace fs = std::filesystem;
using storetest::TempSaveFolder;

std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& file, std::string_view bytes, std::streamoff at = 0) {
  std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
  if (!out) out.open(file, std::ios::binary | std::ios::out);
  out.seekp(at);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void ExecuteOn(const fs::path& file, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

void GarbageFile(TempSaveFolder& folder) {
  WriteBytes(folder.file(), "this is the player's shopping list, not a database\n");
}

void WrongSchema(TempSaveFolder& folder) {
  ExecuteOn(folder.file(), "CREATE TABLE prefs(name TEXT, data BLOB); INSERT INTO prefs VALUES('a', 1)");
}

void KeyIsNotUnique(TempSaveFolder& folder) {
  ExecuteOn(folder.file(), "CREATE TABLE prefs(key TEXT, kind TEXT NOT NULL, value NOT NULL)");
}

// A real save with many rows whose b-tree pages are then overwritten, as a failing disk would.
void DamagedPages(TempSaveFolder& folder) {
  {
    auto store = folder.Open();
    for (int i = 0; i < 2000; ++i) store->SetString("LevelStars_" + std::to_string(i), std::string(40, 'x'));
    store->Flush();
  }
  WriteBytes(folder.file(), std::string(3900, '\x5a'), 4 * 4096 + 100);  // inside a leaf page
}

struct Corruption {
  const char* name;
  std::function<void(TempSaveFolder&)> make;
};

void PrintTo(const Corruption& c, std::ostream* out) { *out << c.name; }

class UnusableSaveFile : public ::testing::TestWithParam<Corruption> {};

TEST_P(UnusableSaveFile, IsMovedAsideAndAFreshStoreSaves) {
  TempSaveFolder folder;
  fs::create_directories(folder.path());
  GetParam().make(folder);
  const std::string original = ReadBytes(folder.file());
  folder.log.clear();

  {
    auto store = folder.Open();
    ASSERT_EQ(folder.log.size(), 1u);
    EXPECT_NE(folder.log[0].find("moved to prefs.sqlite.corrupt-1"), std::string::npos) << folder.log[0];
    EXPECT_EQ(folder.log[0].find('\n'), std::string::npos);
    EXPECT_TRUE(ReadBytes(folder.path() / "prefs.sqlite.corrupt-1") == original);
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_FALSE(store->HasKey("LevelStars_1"));
    store->SetInt("GameGold_Pref", 30);
    store->Flush();
  }
  auto reopened = folder.Open();
  EXPECT_EQ(reopened->GetInt("GameGold_Pref"), 30);
  EXPECT_EQ(folder.log.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Store, UnusableSaveFile,
                         ::testing::Values(Corruption{"GarbageFile", GarbageFile},
                                           Corruption{"WrongSchema", WrongSchema},
                                           Corruption{"KeyIsNotUnique", KeyIsNotUnique},
                                           Corruption{"DamagedPages", DamagedPages}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(SaveFileRecovery, EarlierCorruptCopiesAreKept) {
  TempSaveFolder folder;
  fs::create_directories(folder.path());
  WriteBytes(folder.path() / "prefs.sqlite.corrupt-1", "first");
  WriteBytes(folder.file(), "second");
  folder.Open();
  EXPECT_EQ(ReadBytes(folder.path() / "prefs.sqlite.corrupt-1"), "first");
  EXPECT_EQ(ReadBytes(folder.path() / "prefs.sqlite.corrupt-2"), "second");
}

TEST(SaveFileRecovery, EmptyFileIsAFreshDatabase) {
  TempSaveFolder folder;
  fs::create_directories(folder.path());
  WriteBytes(folder.file(), "");
  auto store = folder.Open();
  store->SetInt("Level", 2);
  store->Flush();
  EXPECT_TRUE(folder.log.empty());
  EXPECT_EQ(folder.Open()->GetInt("Level"), 2);
}

// Rows edited by hand into values of neither kind read as absent; the rest load.
TEST(SaveFileRecovery, RowsOfNeitherKindReadAsAbsent) {
  TempSaveFolder folder;
  folder.Open();
  ExecuteOn(folder.file(),
            "INSERT INTO prefs VALUES('text in int', 'int', 'seven'), ('too big', 'int', 4294967296),"
            " ('real', 'int', 2.5), ('fine', 'int', 7), ('number as text', 'string', 42)");
  auto store = folder.Open();
  EXPECT_FALSE(store->HasKey("text in int"));
  EXPECT_FALSE(store->HasKey("too big"));
  EXPECT_FALSE(store->HasKey("real"));
  EXPECT_EQ(store->GetInt("fine"), 7);
  EXPECT_EQ(store->GetString("number as text"), "42");
  EXPECT_TRUE(folder.log.empty());
}

// With no usable folder the run still plays; only keeping progress is lost, and it says so.
TEST(SaveFileRecovery, UnusableFolderKeepsValuesForTheRun) {
  TempSaveFolder folder;
  fs::create_directories(folder.path().parent_path());
  WriteBytes(folder.path(), "a file where the folder should be");
  auto store = folder.Open();
  ASSERT_EQ(folder.log.size(), 1u);
  EXPECT_NE(folder.log[0].find("will not be kept"), std::string::npos) << folder.log[0];
  store->SetInt("Level", 5);
  store->Atomically([](platform::KeyValueStore& s) { s.SetInt("GameGold_Pref", 10); });
  store->Flush();
  EXPECT_EQ(store->GetInt("Level"), 5);
  EXPECT_EQ(store->GetInt("GameGold_Pref"), 10);
  EXPECT_EQ(folder.log.size(), 1u);
}

}  // namespace
