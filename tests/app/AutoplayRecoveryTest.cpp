// The autoplay makes progress from any state the game can be left in: saves of earlier runs
// (the bow it wants bought already, equipped or not, no coins, every level won) through the
// executable's own run, and a dialog of the menu open in front of it.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "app/CommandLine.h"
#include "app/Run.h"
#include "app/bots/Autoplay.h"
#include "core/StringsScript.h"
#include "engine/store/ProvideKeyValueStore.h"
#include "menu/PopupManager.h"
#include "platform/runtime/World.h"
#include "platform/store/KeyValueStore.h"
#include "support/TempFolder.h"
#include "tests/classic_e2e/GameLaunch.h"

namespace {

constexpr int kShippedLevels = 30;
constexpr float kRunSeconds = 60;  // a menu visit and a level take well under half of it
const std::string kBow = app::Autoplay::kBowToBuy;

// Values earlier runs left in the save folder.
struct Save {
  std::map<std::string, int> ints;
  std::map<std::string, std::string> strings = {};
};

// Written and read back through the game's own store, as a launch does.
void Seed(const std::filesystem::path& saveDir, const Save& save) {
  platform::World world;
  platform::KeyValueStore& store = engine::ProvideKeyValueStore(world, saveDir);
  for (const auto& [key, value] : save.ints) store.SetInt(key, value);
  for (const auto& [key, value] : save.strings) store.SetString(key, value);
  store.Flush();
}

Save Read(const std::filesystem::path& saveDir) {
  platform::World world;
  const platform::KeyValueStore& store = engine::ProvideKeyValueStore(world, saveDir);
  return {.ints = {{"DummyLevel", store.GetInt(StringsScript::DummyLevel)}},
          .strings = {{"Equipped_Bow", store.GetString("Equipped_Bow")}}};
}

struct SavedState {
  std::string name;
  Save save;
  bool bowEquippedAfter;  // the bow is owned, or the coins pay for it
  friend void PrintTo(const SavedState& state, std::ostream* out) { *out << state.name; }
};

class FromASave : public ::testing::TestWithParam<SavedState> {};

TEST_P(FromASave, TheAutoplayWinsALevel) {
  const SavedState& state = GetParam();
  const testsupport::TempFolder saveDir;
  Seed(saveDir.path(), state.save);
  app::Options options;
  options.headless = true;
  options.autoplay = true;
  options.seconds = kRunSeconds;
  options.saveDir = saveDir.path().string();
  ASSERT_EQ(app::Run(options), 0);

  const Save after = Read(saveDir.path());
  EXPECT_GT(after.ints.at("DummyLevel"), state.save.ints.at("DummyLevel"));
  if (state.bowEquippedAfter) {
    EXPECT_EQ(after.strings.at("Equipped_Bow"), kBow);
  }
}

Save Resumed(int levelsWon, int coins, std::map<std::string, std::string> strings = {}, bool bowBought = false) {
  Save save{
      .ints = {{"TutorialComplete", 1}, {"DummyLevel", levelsWon}, {"Level", levelsWon}, {"GameGold_Pref", coins}},
      .strings = std::move(strings)};
  if (bowBought) save.ints["Bought_" + kBow] = 1;
  return save;
}

std::string StateName(const ::testing::TestParamInfo<SavedState>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(
    EarlierRuns, FromASave,
    ::testing::Values(SavedState{"BowBoughtAndEquipped", Resumed(5, 1000, {{"Equipped_Bow", kBow}}, true), true},
                      // Its card is on the last row: the armory opens scrolled there, the bow's card out of sight.
                      SavedState{"BowBoughtAnotherEquipped",
                                 [] {
                                   Save save = Resumed(5, 0, {{"Equipped_Bow", "EmeraldViperBow"}}, true);
                                   save.ints["Bought_EmeraldViperBow"] = 1;
                                   return save;
                                 }(),
                                 true},
                      SavedState{"NoCoins", Resumed(5, 0), false},
                      SavedState{"EveryLevelWon", Resumed(kShippedLevels, 5000), true},
                      SavedState{"EveryLevelWonNoCoins", Resumed(kShippedLevels, 0), false}),
    StateName);

classic_e2e::LaunchOptions Returning() {
  return {.storedInts = {{std::string(StringsScript::TutorialComplete), 1},
                         {std::string(StringsScript::DummyLevel), 1},
                         {std::string(StringsScript::Level), 1}},
          .autoplay = true};
}

struct Dialog {
  std::string name;
  PopupType type;
  friend void PrintTo(const Dialog& dialog, std::ostream* out) { *out << dialog.name; }
};

class DialogOpen : public ::testing::TestWithParam<Dialog> {};

TEST_P(DialogOpen, TheAutoplayClosesItAndStartsTheNextLevel) {
  classic_e2e::GameLaunch game(Returning());
  ASSERT_TRUE(game.RunUntil([&] { return game.InScene(SceneNames::MainMenu); }, 30));
  auto* popups = game.world.FindObjectOfType<PopupManager>();
  ASSERT_NE(popups, nullptr);
  popups->OpenPopup(GetParam().type);
  platform::Ref<Popup> dialog;
  for (const platform::Ref<Popup>& popup : popups->popups) {
    if (popup && popup->popupType == GetParam().type) dialog = popup;
  }
  ASSERT_TRUE(dialog && dialog->gameObject().activeInHierarchy());

  EXPECT_TRUE(game.RunUntil([&] { return !dialog->gameObject().activeInHierarchy(); }, 5));
  EXPECT_TRUE(game.RunUntil([&] { return game.InClassicLevel(); }, 30));
}

std::string DialogName(const ::testing::TestParamInfo<Dialog>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Menu, DialogOpen,
                         ::testing::Values(Dialog{"Settings", PopupType::Settings},
                                           Dialog{"Profile", PopupType::Profile},
                                           Dialog{"NotEnoughGold", PopupType::NotEnoughGold},
                                           Dialog{"NotEnoughGems", PopupType::NotEnoughGems}),
                         DialogName);

}  // namespace
