// The shipped data files, and the messages that stop start-up on a malformed one.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <set>

#include <nlohmann/json.hpp>

#include "content/ContentError.h"
#include "content/GameData.h"
#include "content/scenes/GameScenes.h"
#include "platform/audio/AudioClipLibrary.h"
#include "tests/core/StoreWorld.h"

namespace coretest {
namespace {

// Loads the data folder into a world through ProvideGameData and checks both outcomes: the shipped
// files fill their pools and tables, and a file with one fault in it ends in a ContentError whose
// whole text is known. The faulty cases work on a copy of the folder, made below the save folder
// of the test's own world, so the shipped files are only read. A row of the Malformed table gives
// either an edit of the parsed JSON or a text to put in the file's place, along with the message.
// The scene registry is checked separately, in a plain world with no data files.
TEST(ShippedContent, PoolsAndTablesAreFullAndEverySoundIsMade) {
  StoreWorld w;
  // The last check of the clip loop asks this library for each clip by name and expects the very
  // object the data holds, so the library has to be in the world before the data is loaded.
  w.world.Provide(std::make_unique<platform::AudioClipLibrary>());
  const content::GameData& data = content::ProvideGameData(w.world);

  const auto& pool = data.shuffleDataScriptable.playerShuffleData;
  EXPECT_GE(pool.size(), 12u);
  // A set drops repeats, so its size equals the pool's only when no two profiles share a name: 12
  // profiles with one name used twice would leave 11.
  std::set<std::string> names;
  for (const ShuffleData& profile : pool) {
    names.insert(profile.playerName);
    // The profile carries only a sprite id, which Find answers with null when the sprite table
    // lacks it. The profile's name is added to the failure text to tell which entry is at fault.
    EXPECT_NE(data.sprites.Find(profile.playerAvatar.name), nullptr) << profile.playerName;
    EXPECT_NE(data.sprites.Find(profile.playerProfileImage.name), nullptr) << profile.playerName;
  }
  EXPECT_EQ(names.size(), pool.size()) << "every opponent has a name of its own";
  EXPECT_GE(data.playerProfileDataScriptable.playerImages.size(), 8u);
  EXPECT_FALSE(data.toastScriptable.missedSprite.empty());
  // At least three levels are needed because the random choice after the list is won starts at
  // index 2.
  EXPECT_GE(data.levelDataScriptable.GetTotalLevelCounts(), 3);
  EXPECT_EQ(data.roundModeDataScriptable.modeData.size(), 3u);

  const SoundSystemScriptable& sounds = data.soundSystemScriptable;
  for (const auto& clip :
       {sounds.gameBGSound, sounds.gameBGMusic, sounds.hitTargetSound, sounds.drawBowSound, sounds.releaseBowSound,
        sounds.buttonSound, data.splashSounds.music, data.splashSounds.effect}) {
    // ASSERT rather than EXPECT, since the next lines read through the pointer.
    ASSERT_NE(clip, nullptr);
    EXPECT_GT(clip->length(), 0.0f) << clip->name();
    // Compares the pointers, not the names: a second clip made under the same name would fail
    // here.
    EXPECT_EQ(w.world.Get<platform::AudioClipLibrary>().Find(clip->name()), clip);
  }
}

TEST(ShippedContent, EverySceneIsRegisteredUnderItsNumberAndName) {
  platform::World world;
  content::RegisterGameScenes(world);
  // The loop below proves only that each row of the enum's table is registered. The count is what
  // would show an extra scene, or a row missing from both.
  ASSERT_EQ(world.sceneRegistry().entries().size(), 10u);
  for (const auto& [scene, name] : EnumNames<SceneNames>::table) {
    const auto* entry = world.sceneRegistry().Find(static_cast<int>(scene));
    // Stops the test on a missing scene, because the name is read through the entry next.
    ASSERT_NE(entry, nullptr) << name;
    EXPECT_EQ(entry->name, name);
  }
}

// Builds the index part of a deep path: "[0]" three times gives "[0][0][0]", and a count of zero
// gives an empty text.
std::string Repeated(const std::string& part, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += part;
  return text;
}

// {"stageData": ["a", {"x": [[[...]]]}]}: the bound counts objects and arrays alike and the
// message names the member and entry it went too deep in.
std::string DeepObject() {
  // The outer object is level 1, the stageData array 2 and the object holding x 3, so the first
  // array of x is level 4 and the 61st is level 64. The 62nd is the first one too deep, and 61
  // indices lead to it, which is the count the expected message repeats. The leading "a" puts the
  // object at index 1, so the path must show a real index and not just 0.
  return "{\"stageData\": [\"a\", {\"x\": " + std::string(70, '[') + std::string(70, ']') + "}]}";
}

struct Malformed {
  std::string file;
  // Works on the parsed document in place, so one field can be spoilt while the rest of the file
  // stays valid.
  std::function<void(nlohmann::json&)> change;  // empty: the file is replaced by `text`
  // Compared as a whole with the error's text, so changing the wording of a message in the loader
  // means changing its rows here.
  std::string message;
  // The default breaks off inside an array and cannot be parsed. The sounds.json row without a
  // change relies on it; the two nesting rows give their own text.
  std::string text = "{ \"clips\": [ ";

  // GoogleTest finds this by argument lookup and prints the message for a failing row instead of
  // the bytes of the struct.
  friend void PrintTo(const Malformed& c, std::ostream* out) { *out << c.message; }
};

class MalformedContent : public testing::TestWithParam<Malformed> {};

TEST_P(MalformedContent, StopsWithTheFileTheFieldAndWhatWasExpected) {
  StoreWorld w;
  // Lies inside this test's own save folder, so the rows do not see each other's edits.
  const std::filesystem::path folder = w.save.path() / "data";
  // The whole folder is copied because ProvideGameData loads all of the data at once. With the
  // other files intact, the one changed below is the only possible source of the error.
  std::filesystem::copy(content::DataFolder(), folder, std::filesystem::copy_options::recursive);
  const Malformed& c = GetParam();
  const std::filesystem::path file = folder / c.file;
  // A std::function built from {} is empty and tests false, which selects the replacement text.
  if (c.change) {
    // The stream is a temporary and closes at the end of this statement, before the same file is
    // opened again for writing.
    nlohmann::json document = nlohmann::json::parse(std::ifstream(file));
    c.change(document);
    // This stream is a temporary too: it is flushed and closed at the semicolon, so the load reads
    // a complete file.
    std::ofstream(file) << document.dump(2);
  } else {
    std::ofstream(file) << c.text;
  }
  try {
    content::ProvideGameData(w.world, folder);
    // Reached only if the load returns normally. An exception of another type is not caught here,
    // and GoogleTest reports it as a failure of the row.
    FAIL() << "loaded a malformed " << c.file;
  } catch (const content::ContentError& error) {
    EXPECT_EQ(std::string(error.what()), c.message);
  }
}

// Indices in the messages count from 0, as in the edits. Several rows sit just outside a limit: 11
// opponents where 12 are needed, an empty target list where one is needed, 0 reward arrows. In the
// sprites.json nesting row the object is level 1 and the sprites array level 2, so the array at
// level 65 is reached through 63 indices; the remaining thousands of brackets do not change the
// message.
INSTANTIATE_TEST_SUITE_P(
    Files, MalformedContent,
    testing::Values(
        Malformed{"opponents.json", [](nlohmann::json& j) { j["playerShuffleData"][3]["characterType"] = "Wizard"; },
                  "opponents.json: playerShuffleData[3].characterType: expected a CharacterType name"},
        Malformed{"opponents.json",
                  [](nlohmann::json& j) { j["playerShuffleData"].get_ref<nlohmann::json::array_t&>().resize(11); },
                  "opponents.json: playerShuffleData: expected an array of at least 12 entries"},
        Malformed{"levels/level_05.json", [](nlohmann::json& j) { j["stagePoints"] = "ten"; },
                  "level_05.json: stagePoints: expected an integer"},
        Malformed{"toasts.json", [](nlohmann::json& j) { j["spriteData"][0]["Icon"] = "toast_plus_99"; },
                  "toasts.json: spriteData[0].Icon: expected a sprite id of sprites.json"},
        Malformed{"arenas.json", [](nlohmann::json& j) { j["modeData"][2].erase("entryFee"); },
                  "arenas.json: modeData[2].entryFee: expected a value"},
        Malformed{"arenas.json", [](nlohmann::json& j) { j["unlockingLevel"] = "five"; },
                  "arenas.json: unlockingLevel: expected an integer"},
        Malformed{"arenas.json", [](nlohmann::json& j) { j["modeData"][0]["type"] = "ClassicModeDesert"; },
                  "arenas.json: modeData[0].type: expected RoundModeDesert, RoundModeSnow or RoundModeIsland"},
        Malformed{"sprites.json", [](nlohmann::json& j) { j["sprites"][2]["color"] = "blue"; },
                  "sprites.json: sprites[2].color: expected a colour \"#RRGGBB\" or \"#RRGGBBAA\""},
        Malformed{"profiles.json", [](nlohmann::json& j) { j = nlohmann::json::array(); },
                  "profiles.json: top level: expected an object"},
        Malformed{"sounds.json", [](nlohmann::json& j) { j["soundSystem"]["buttonSound"] = "Silence"; },
                  "sounds.json: soundSystem.buttonSound: expected the name of a clip of the sound bank"},
        Malformed{"sounds.json", {}, "sounds.json: expected a JSON document"},
        Malformed{"classic.json", [](nlohmann::json& j) { j["shot"].erase("drawTimer"); },
                  "classic.json: shot.drawTimer: expected a value"},
        Malformed{"classic.json", [](nlohmann::json& j) { j["zoom"]["fullDrawFov"] = "narrow"; },
                  "classic.json: zoom.fullDrawFov: expected a number"},
        Malformed{"classic.json", [](nlohmann::json& j) { j["supply"]["arrows"] = 7.5; },
                  "classic.json: supply.arrows: expected an integer"},
        Malformed{"classic.json", [](nlohmann::json& j) { j["supply"]["rewardArrows"] = 0; },
                  "classic.json: supply.rewardArrows: expected at least one arrow"},
        Malformed{"classic.json", [](nlohmann::json& j) { j["starRewards"]["coins"].erase(2); },
                  "classic.json: starRewards.coins: expected an array of three integers"},
        Malformed{"classic.json", [](nlohmann::json& j) { j["starRewards"]["tierLastLevels"][1] = "twenty"; },
                  "classic.json: starRewards.tierLastLevels[1]: expected an integer"},
        Malformed{"classic.json", [](nlohmann::json& j) { j.erase("cameraHold"); },
                  "classic.json: cameraHold: expected a value"},
        // Read at start like every other file, so a bad card stops the start, not the armory.
        Malformed{"catalogue.json", [](nlohmann::json& j) { j["bows"][4]["price"] = -250; },
                  "catalogue.json: bows[4].price: expected a price of 0 or more"},
        Malformed{"catalogue.json", [](nlohmann::json& j) { j["arrows"][1]["stats"][0] = 140; },
                  "catalogue.json: arrows[1].stats[0]: expected a percentage from 0 to 100"},
        Malformed{"arenas.json", [](nlohmann::json& j) { j["modeData"][1]["entryFee"] = -100; },
                  "arenas.json: modeData[1].entryFee: expected an integer of 0 or more"},
        Malformed{"levels/level_05.json", [](nlohmann::json& j) { j["targets"] = nlohmann::json::array(); },
                  "level_05.json: targets: expected an array of at least 1 entries"},
        Malformed{"levels/level_05.json", [](nlohmann::json& j) { j["targets"][0]["position"][2] = 5000; },
                  "level_05.json: targets[0].position: expected a point within 100 of the scene's origin on each "
                  "axis"},
        Malformed{"levels/level_05.json", [](nlohmann::json& j) { j["movePoints"][0][0] = -1e30; },
                  "level_05.json: movePoints[0]: expected a point within 100 of the scene's origin on each axis"},
        Malformed{"levels/level_05.json", [](nlohmann::json& j) { j["targets"][0]["diameter"] = -0.5; },
                  "level_05.json: targets[0].diameter: expected a positive number"},
        Malformed{"levels/level_05.json", [](nlohmann::json& j) { j["targets"][0]["value"] = -3; },
                  "level_05.json: targets[0].value: expected an integer of 0 or more"},
        Malformed{"bows.json", [](nlohmann::json& j) { j["bows"][0]["span"] = -1; },
                  "bows.json: bows[0].span: expected a positive number"},
        Malformed{"arrows.json", [](nlohmann::json& j) { j["arrows"][2]["length"] = 0; },
                  "arrows.json: arrows[2].length: expected a positive number"},
        Malformed{"classic.json", [](nlohmann::json& j) { j["shot"]["maxArrowSpeed"] = -40; },
                  "classic.json: shot.maxArrowSpeed: expected a positive number"},
        Malformed{"classic.json", [](nlohmann::json& j) { j["starRewards"]["coins"][0] = -60; },
                  "classic.json: starRewards.coins[0]: expected an integer of 0 or more"},
        Malformed{"sprites.json",
                  {},
                  "sprites.json: sprites" + Repeated("[0]", 63) + ": expected at most 64 levels of nesting",
                  "{\"sprites\": " + std::string(100000, '[') + std::string(100000, ']') + "}"},
        Malformed{"levels/levels.json",
                  {},
                  "levels.json: stageData[1].x" + Repeated("[0]", 61) + ": expected at most 64 levels of nesting",
                  DeepObject()}));

}  // namespace
}  // namespace coretest
