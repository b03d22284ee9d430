// The whole loop a player goes through, played by the bots through the real touch path on the
// host the executable uses: the tutorial, levels started from the level map and won, a bow
// bought in the armory with the coins they paid, and the next level played with it.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <filesystem>
#include <string>

#include "app/CommandLine.h"
#include "app/Run.h"

namespace {

// Reads one key of the saved store, as a later launch would.
std::string Stored(const std::filesystem::path& saveDir, const std::string& key) {
  sqlite3* db = nullptr;
  std::string value;
  if (sqlite3_open_v2((saveDir / "prefs.sqlite").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &statement, nullptr);
    sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    if (sqlite3_step(statement) == SQLITE_ROW) value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    sqlite3_finalize(statement);
  }
  sqlite3_close(db);
  return value;
}

TEST(AutoplayLoop, TutorialLevelsShoppingAndTheNextLevelWithTheNewBow) {
  const auto saveDir = std::filesystem::path(::testing::TempDir()) / "archery-autoplay-loop";
  std::filesystem::remove_all(saveDir);
  app::Options options;
  options.headless = true;
  options.autoplay = true;
  options.saveDir = saveDir.string();
  ASSERT_EQ(app::Run(options), 0);

  EXPECT_EQ(Stored(saveDir, "TutorialComplete"), "1");
  EXPECT_GE(std::stoi(Stored(saveDir, "DummyLevel")), 4) << "three levels before shopping, one after";
  EXPECT_EQ(Stored(saveDir, "Bought_PoisnousSpiderBow"), "1");
  EXPECT_EQ(Stored(saveDir, "Equipped_Bow"), "PoisnousSpiderBow");
  EXPECT_NE(Stored(saveDir, "LevelStars_0"), "") << "the first level's stars are kept for the map";
}

}  // namespace
