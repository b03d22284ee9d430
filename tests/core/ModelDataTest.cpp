// The bow and arrow model files: a malformed model list stops start-up with the file, the entry's
// field and what was expected.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include <nlohmann/json.hpp>

#include "content/ContentError.h"
#include "content/GameData.h"
#include "content/classic/ArrowModels.h"
#include "content/classic/BowModels.h"
#include "tests/core/ShellWorld.h"

namespace coretest {
namespace {

// Spoils one field of a bow or arrow model list and checks that its loader throws a ContentError
// with the exact text. A row names the file, the edit, the loader to run and the message. The test
// reads the shipped list, writes the edited copy to a temporary folder and hands that path to the
// loader. Unlike a full load of the game data, this needs no world and no other file.
struct MalformedModels {
  std::string file;
  std::function<void(nlohmann::json&)> change;
  // Kept per row because bows and arrows have loaders of their own; both are wrapped to take just
  // the path.
  std::function<void(const std::filesystem::path&)> load;
  std::string message;

  friend void PrintTo(const MalformedModels& c, std::ostream* out) { *out << c.message; }
};

class MalformedModelList : public testing::TestWithParam<MalformedModels> {};

TEST_P(MalformedModelList, StopsWithTheFileTheFieldAndWhatWasExpected) {
  const MalformedModels& c = GetParam();
  // Declared const and kept for the whole test, as the edited file has to exist until the load is
  // over.
  const TempFolder folder;
  // Keeps the shipped file name, because the expected message begins with it.
  const std::filesystem::path file = folder.path() / c.file;
  nlohmann::json document = nlohmann::json::parse(std::ifstream(content::DataFolder() / c.file));
  c.change(document);
  // The temporary stream closes at the end of the statement, so the loader finds the complete
  // text.
  std::ofstream(file) << document.dump(2);
  try {
    c.load(file);
    // Runs only when the loader accepted the list.
    FAIL() << "loaded a malformed " << c.file;
  } catch (const content::ContentError& error) {
    EXPECT_EQ(std::string(error.what()), c.message);
  }
}

const auto kLoadBows = [](const std::filesystem::path& file) {
  // The loader needs a clip library, and a fresh one per call keeps the rows independent. It lives
  // only as long as the call, and the loaded result is dropped: these rows care about the
  // exception alone.
  platform::AudioClipLibrary clips;
  content::LoadBowData(file, clips);
};
const auto kLoadArrows = [](const std::filesystem::path& file) {
  platform::AudioClipLibrary clips;
  content::LoadArrowData(file, clips);
};

// For a repeated type the error names the later entry: bows[3] is given the type of bows[0], and
// the message points to bows[3]. The other rows use a word outside the allowed set or remove a
// field, and the message then gives the full path, down to the index inside features.
INSTANTIATE_TEST_SUITE_P(
    Files, MalformedModelList,
    testing::Values(MalformedModels{"bows.json", [](nlohmann::json& j) { j["bows"][3]["type"] = j["bows"][0]["type"]; },
                                    kLoadBows, "bows.json: bows[3].type: expected a type not listed before"},
                    MalformedModels{"bows.json", [](nlohmann::json& j) { j["bows"][1]["features"][0] = "wheels"; },
                                    kLoadBows, "bows.json: bows[1].features[0]: expected a bow feature"},
                    MalformedModels{"bows.json", [](nlohmann::json& j) { j["bows"][2]["surface"] = "glass"; },
                                    kLoadBows,
                                    "bows.json: bows[2].surface: expected \"wood\", \"metal\" or \"lacquer\""},
                    MalformedModels{"arrows.json",
                                    [](nlohmann::json& j) { j["arrows"][5]["type"] = j["arrows"][2]["type"]; },
                                    kLoadArrows, "arrows.json: arrows[5].type: expected a type not listed before"},
                    MalformedModels{"arrows.json", [](nlohmann::json& j) { j["arrows"][2].erase("head_shape"); },
                                    kLoadArrows, "arrows.json: arrows[2].head_shape: expected a value"}));

}  // namespace
}  // namespace coretest
