// The store inside a world: found through the world, durable at application pause and at quit,
// with its messages in the world's log.
#include <gtest/gtest.h>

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

TEST(StoreFlusher, FlushesAtPauseAndAtQuit) {
  TempSaveFolder folder;
  auto world = std::make_unique<platform::World>();
  platform::KeyValueStore& store = engine::ProvideKeyValueStore(*world, folder.path());
  EXPECT_EQ(&world->Get<platform::KeyValueStore>(), &store);
  world->CreateGameObject("progress").AddComponent<SavesOnDestroy>();

  store.SetInt("GameGold_Pref", 70);
  world->RunFrame(0.02f);
  EXPECT_FALSE(folder.Open()->HasKey("GameGold_Pref")) << "nothing flushed yet";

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

}  // namespace
