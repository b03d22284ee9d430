// The shipped weapon list and what the loader refuses: the panel needs four bows, three spears
// and three axes with their ids numbered from 0, the first two bows endless, a reward for every
// other weapon, and a cut that fits each weapon's type.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "content/ContentError.h"
#include "content/GameData.h"
#include "content/clash/weapons/ClashWeaponData.h"
#include "support/TempFolder.h"

namespace inventorytest {
namespace {

using Type = DaderedOdidaWeaponType;

// Parses the file anew on each call, so a caller can edit its copy without the change reaching the
// next case.
nlohmann::json ShippedJson() {
  std::ifstream file(content::DataFolder() / "clashweapons.json");
  return nlohmann::json::parse(file);
}

// Returns a reference into `root`, so assigning through it edits the caller's document. An unknown
// name throws instead of adding an entry.
nlohmann::json& Entry(nlohmann::json& root, const std::string& displayName) {
  for (nlohmann::json& weapon : root["weapons"]) {
    if (weapon["displayName"] == displayName) return weapon;
  }
  throw std::runtime_error("no weapon " + displayName);
}

TEST(ClashWeaponData, TheShippedListFillsEveryTabAndUnlocksTheFirstTwoBows) {
  const content::ClashWeaponData data = content::LoadClashWeaponData(content::DataFolder() / "clashweapons.json");
  const struct {
    Type type;
    // A minimum, not an exact count: 4 for the bows checks ids 0 to 3, and further bows would
    // pass.
    int atLeast;
  } tabs[] = {{Type::Bow, 4}, {Type::Spear, 3}, {Type::Axe, 3}};
  for (const auto& tab : tabs) {
    for (int id = 0; id < tab.atLeast; ++id) {
      EXPECT_NE(data.Find(tab.type, id), nullptr) << NameOf(tab.type) << " " << id;
    }
  }
  EXPECT_TRUE(data.Find(Type::Bow, 0)->info.isUnlockedByDefault);
  EXPECT_TRUE(data.Find(Type::Bow, 1)->info.isUnlockedByDefault);
}

TEST(ClashWeaponData, AMalformedListIsRefusedNamingWhatWasExpected) {
  // One way to spoil the shipped list: `edit` makes a single change, and `expected` is a piece of
  // the message the loader must give for it.
  struct Case {
    const char* what;
    std::function<void(nlohmann::json&)> edit;
    const char* expected;
  };
  const Case cases[] = {
      {"a bow cut as a spear", [](nlohmann::json& j) { Entry(j, "Hunter Bow")["look"]["shape"] = "Crystal"; },
       "a shape of a Bow"},
      {"an unknown cut", [](nlohmann::json& j) { Entry(j, "Battle Axe")["look"]["shape"] = "Zigzag"; }, "WeaponShape"},
      {"a gap in the spears' ids", [](nlohmann::json& j) { Entry(j, "Golden Spear")["itemID"] = 5; },
       "the ids of the Spears numbered from 0 without a gap"},
      {"a locked weapon with no reward",
       [](nlohmann::json& j) { Entry(j, "Royal Longbow")["rewardedProjectiles"] = 0; },
       "at least 1 for a weapon not unlocked by default"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    nlohmann::json edited = ShippedJson();
    // Kept outside the try, so a weapon name missing from the list fails the test and can't pass
    // as a refusal by the loader.
    c.edit(edited);
    testsupport::TempFolder folder;
    const auto file = folder.path() / "clashweapons.json";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the loader opens it.
    std::ofstream(file) << edited.dump();
    try {
      content::LoadClashWeaponData(file);
      // Reached only when the load didn't throw; the failure is non-fatal, so the remaining cases
      // still run.
      ADD_FAILURE() << "loaded";
    } catch (const content::ContentError& error) {
      EXPECT_NE(std::string(error.what()).find(c.expected), std::string::npos) << error.what();
    }
  }
}

}  // namespace
}  // namespace inventorytest
