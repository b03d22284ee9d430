// An unusable save file never stops the game. A damaged one is moved aside (kept for inspection),
// one line says so, and the game goes on with a fresh store that saves normally; a good one that
// is locked or cannot be read is left exactly as it is while the run plays in memory.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <memory>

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
struct BadFolder {
  const char* name;
  std::function<void(const fs::path& saveFolder)> make;
  bool needsPermissions = false;
};

void PrintTo(const BadFolder& b, std::ostream* out) { *out << b.name; }

class UnwritableSaveFolder : public ::testing::TestWithParam<BadFolder> {};

TEST_P(UnwritableSaveFolder, KeepsValuesForTheRunWithOneLine) {
  if (GetParam().needsPermissions && geteuid() == 0) GTEST_SKIP() << "root writes any folder";
  TempSaveFolder folder;
  GetParam().make(folder.path());
  auto store = folder.Open();
  ASSERT_EQ(folder.log.size(), 1u);
  EXPECT_EQ(folder.log[0].find("save folder " + folder.path().string() + " is not writable ("), 0u) << folder.log[0];
  EXPECT_TRUE(folder.log[0].ends_with("): progress will not be kept this run")) << folder.log[0];
  store->SetInt("Level", 5);
  store->Atomically([](platform::KeyValueStore& s) { s.SetInt("GameGold_Pref", 10); });
  store->Flush();
  EXPECT_EQ(store->GetInt("Level"), 5);
  EXPECT_EQ(store->GetInt("GameGold_Pref"), 10);
  EXPECT_EQ(folder.log.size(), 1u);
  chmod(folder.path().c_str(), 0755);
}

INSTANTIATE_TEST_SUITE_P(Store, UnwritableSaveFolder,
                         ::testing::Values(BadFolder{"FileInPlaceOfTheFolder",
                                                     [](const fs::path& saveFolder) {
                                                       fs::create_directories(saveFolder.parent_path());
                                                       WriteBytes(saveFolder, "a file where the folder should be");
                                                     }},
                                           BadFolder{"ReadOnlyFolder",
                                                     [](const fs::path& saveFolder) {
                                                       fs::create_directories(saveFolder);
                                                       chmod(saveFolder.c_str(), 0555);
                                                     },
                                                     true}),
                         [](const auto& test) { return std::string(test.param.name); });

// Something outside the store that keeps a good save from being used, and lets it go.
struct Obstacle {
  const char* name;
  const char* expected;  // in the one line the store writes
  // Applied to a folder holding a save with "Level" 4 and a "-journal" beside it; the returned
  // object lifts the obstacle when it goes.
  std::function<std::shared_ptr<void>(TempSaveFolder&)> apply;
  bool needsPermissions = false;  // permissions do not stop root
};

void PrintTo(const Obstacle& o, std::ostream* out) { *out << o.name; }

// Another process in the middle of writing: an exclusive lock on a save in rollback-journal mode,
// with its hot journal beside the file.
std::shared_ptr<void> LockedByAnotherWriter(TempSaveFolder& folder) {
  sqlite3* db = nullptr;
  sqlite3_open(folder.file().c_str(), &db);
  sqlite3_exec(db, "BEGIN EXCLUSIVE; UPDATE prefs SET value = 5 WHERE key = 'Level'", nullptr, nullptr, nullptr);
  return std::shared_ptr<sqlite3>(db, [](sqlite3* writer) {
    sqlite3_exec(writer, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(writer);
  });
}

std::shared_ptr<void> NoReadPermission(TempSaveFolder& folder) {
  chmod(folder.file().c_str(), 0);
  const std::string file = folder.file().string();
  return std::shared_ptr<void>(nullptr, [file](void*) { chmod(file.c_str(), 0644); });
}

class UsableSaveThatCannotBeOpened : public ::testing::TestWithParam<Obstacle> {};

TEST_P(UsableSaveThatCannotBeOpened, IsLeftUntouchedAndTheRunPlaysInMemory) {
  if (GetParam().needsPermissions && geteuid() == 0) GTEST_SKIP() << "root reads any file";
  TempSaveFolder folder;
  {
    auto store = folder.Open();
    store->SetInt("Level", 4);
    store->Flush();
  }
  ExecuteOn(folder.file(), "PRAGMA journal_mode=DELETE");
  const std::string original = ReadBytes(folder.file());
  {
    const std::shared_ptr<void> obstacle = GetParam().apply(folder);
    const bool hadJournal = fs::exists(folder.path() / "prefs.sqlite-journal");
    const std::string journal = ReadBytes(folder.path() / "prefs.sqlite-journal");
    auto store = folder.Open();
    ASSERT_EQ(folder.log.size(), 1u);
    EXPECT_NE(folder.log[0].find(GetParam().expected), std::string::npos) << folder.log[0];
    EXPECT_NE(folder.log[0].find("left untouched: progress will not be kept this run"), std::string::npos)
        << folder.log[0];
    EXPECT_FALSE(fs::exists(folder.path() / "prefs.sqlite.corrupt-1"));
    EXPECT_EQ(fs::exists(folder.path() / "prefs.sqlite-journal"), hadJournal);
    EXPECT_TRUE(ReadBytes(folder.path() / "prefs.sqlite-journal") == journal);

    store->SetInt("Level", 0);
    store->Atomically([](platform::KeyValueStore& s) { s.SetInt("GameGold_Pref", 10); });
    store->Flush();
    EXPECT_EQ(store->GetInt("GameGold_Pref"), 10);
    EXPECT_EQ(folder.log.size(), 1u) << "in memory, flushes have nothing to fail";
  }
  EXPECT_TRUE(ReadBytes(folder.file()) == original);
  folder.log.clear();
  EXPECT_EQ(folder.Open()->GetInt("Level"), 4);
  EXPECT_TRUE(folder.log.empty());
}

INSTANTIATE_TEST_SUITE_P(Store, UsableSaveThatCannotBeOpened,
                         ::testing::Values(Obstacle{"LockedByAnotherWriter", "is locked by another process",
                                                    LockedByAnotherWriter},
                                           Obstacle{"NoReadPermission", "cannot be used", NoReadPermission, true}),
                         [](const auto& test) { return std::string(test.param.name); });

// A folder in the save file's place is no save at all, but nothing in it may be moved or lost.
TEST(SaveFileRecovery, FolderInPlaceOfTheFileIsLeftUntouched) {
  TempSaveFolder folder;
  fs::create_directories(folder.file());
  WriteBytes(folder.file() / "notes.txt", "kept");
  auto store = folder.Open();
  ASSERT_EQ(folder.log.size(), 1u);
  EXPECT_NE(folder.log[0].find("left untouched: progress will not be kept this run"), std::string::npos)
      << folder.log[0];
  EXPECT_EQ(ReadBytes(folder.file() / "notes.txt"), "kept");
  EXPECT_FALSE(fs::exists(folder.path() / "prefs.sqlite.corrupt-1"));
}
}  // namespace
