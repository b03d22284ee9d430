// The store inside a world: found through the world, durable at the end of each frame that
// changed it, at application pause and at quit, with its messages in the world's log.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <fstream>

#include "engine/store/ProvideKeyValueStore.h"
#include "platform/object/Component.h"
#include "platform/runtime/World.h"
#include "store/TempSaveFolder.h"

namespace {

using storetest::TempSaveFolder;

// Saves progress when its object goes, as game components do from OnDestroy at quit.
struct SavesOnDestroy : platform::Component {
  void OnDestroy() override { world().Get<platform::KeyValueStore>().SetInt("Level", 9); }
};

// How many commits other connections have made to the save file since `reader` opened it.
int DataVersion(sqlite3* reader) {
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(reader, "PRAGMA data_version", -1, &statement, nullptr);
  sqlite3_step(statement);
  const int version = sqlite3_column_int(statement, 0);
  sqlite3_finalize(statement);
  return version;
}

TEST(StoreFlusher, CommitsAtTheEndOfEachFrameThatChangedTheStore) {
  TempSaveFolder folder;
  platform::World world;
  platform::KeyValueStore& store = engine::ProvideKeyValueStore(world, folder.path());
  EXPECT_EQ(&world.Get<platform::KeyValueStore>(), &store);
  sqlite3* reader = nullptr;
  ASSERT_EQ(sqlite3_open(folder.file().c_str(), &reader), SQLITE_OK);
  const int before = DataVersion(reader);

  world.RunFrame(0.02f);
  EXPECT_EQ(DataVersion(reader), before) << "a frame without changes writes nothing";

  store.SetInt("GameGold_Pref", 70);
  store.SetInt("Level", 3);
  EXPECT_FALSE(folder.Open()->HasKey("GameGold_Pref")) << "writes collect until the frame ends";
  world.RunFrame(0.02f);
  EXPECT_EQ(DataVersion(reader), before + 1) << "one commit for the frame";
  auto onDisk = folder.Open();
  EXPECT_EQ(onDisk->GetInt("GameGold_Pref"), 70);
  EXPECT_EQ(onDisk->GetInt("Level"), 3);

  world.RunFrame(0.02f);
  EXPECT_EQ(DataVersion(reader), before + 1);
  sqlite3_close(reader);
  EXPECT_TRUE(folder.log.empty());
}

TEST(StoreFlusher, FlushesAtPauseAndAtQuit) {
  TempSaveFolder folder;
  auto world = std::make_unique<platform::World>();
  platform::KeyValueStore& store = engine::ProvideKeyValueStore(*world, folder.path());
  world->CreateGameObject("progress").AddComponent<SavesOnDestroy>();
  world->RunFrame(0.02f);

  store.SetInt("GameGold_Pref", 70);
  world->SetApplicationPaused(true);
  EXPECT_EQ(folder.Open()->GetInt("GameGold_Pref"), 70);
  world->SetApplicationPaused(false);

  store.SetString("PlayerName", "ARIA");
  world.reset();
  auto reopened = folder.Open();
  EXPECT_EQ(reopened->GetString("PlayerName"), "ARIA");
  EXPECT_EQ(reopened->GetInt("Level"), 9);
  EXPECT_TRUE(folder.log.empty());
}

TEST(StoreFlusher, MovedAsideSaveFileIsAWarningInTheWorldLog) {
  TempSaveFolder folder;
  std::filesystem::create_directories(folder.path());
  std::ofstream(folder.file()) << "not a database";
  platform::World world;
  std::vector<std::string> lines;
  world.log().AddSink([&](std::string_view line) { lines.emplace_back(line); });
  engine::ProvideKeyValueStore(world, folder.path());
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(lines[0].starts_with("warning: save data ")) << lines[0];
  EXPECT_NE(lines[0].find("moved to prefs.sqlite.corrupt-1"), std::string::npos) << lines[0];
}

// A file that refuses every write is one line when it starts, not one a frame, and the frames
// go on without waiting for the lock.
TEST(StoreFlusher, FailingCommitsAreOneLineUntilTheyWorkAgain) {
  TempSaveFolder folder;
  platform::World world;
  std::vector<std::string> lines;
  world.log().AddSink([&](std::string_view line) { lines.emplace_back(line); });
  platform::KeyValueStore& store = engine::ProvideKeyValueStore(world, folder.path());
  sqlite3* writer = nullptr;
  ASSERT_EQ(sqlite3_open(folder.file().c_str(), &writer), SQLITE_OK);
  sqlite3_busy_timeout(writer, 0);
  ASSERT_EQ(sqlite3_exec(writer, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  for (int frame = 0; frame < 3; ++frame) {
    store.SetInt("Level", frame);
    world.RunFrame(0.02f);
  }
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(lines[0].starts_with("warning: save data could not be written (")) << lines[0];
  sqlite3_exec(writer, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(writer);
  world.RunFrame(0.02f);
  EXPECT_EQ(folder.Open()->GetInt("Level"), 2);
  EXPECT_EQ(lines.size(), 1u);
}

}  // namespace
