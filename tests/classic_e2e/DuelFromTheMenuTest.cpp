// A returning player at the level that opens the clash mode, with coins to spare, played by the
// autoplay through the real touch path: a classic level, then from the menu the arena strip, a
// match found in the first arena (its entry fee paid when the match is made), the duel played by
// the clash bot, the result screen (the double prize after the first win, a rematch after a
// loss) and back to the menu. The arena's wins, losses and match number, the coins, the gems and the "Round"
// reports of the analytics stand-in follow every duel.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "clash/match/VsModeManager.h"
#include "clash/results/BattleModeWinHandler.h"
#include "content/GameData.h"
#include "core/LevelManager.h"
#include "core/StringsScript.h"
#include "tests/classic_e2e/GameLaunch.h"

namespace classic_e2e {
namespace {

using Actions = std::vector<std::string>;

constexpr SceneNames kArena = SceneNames::RoundModeDesert;
constexpr int kCoins = 2000;

// A game-data report of the analytics stand-in nests its texts as single-key objects: the mode,
// the level, then the actions, the last one a value.
Actions Texts(const nlohmann::json& nested) {
  Actions texts;
  const nlohmann::json* node = &nested;
  for (; node->is_object() && node->size() == 1; node = &node->begin().value()) texts.push_back(node->begin().key());
  if (node->is_string()) texts.push_back(node->get<std::string>());
  return texts;
}

// The actions of the "Round" reports of the first arena, in the order they were written: the
// match number first, then what happened.
std::vector<Actions> RoundReports(const std::filesystem::path& saveDir) {
  const std::string level = "Level_" + std::string(NameOf(kArena));
  std::vector<Actions> reports;
  std::ifstream file(saveDir / "analytics.jsonl");
  for (std::string line; std::getline(file, line);) {
    const nlohmann::json event = nlohmann::json::parse(line);
    if (event.value("name", "") != "GameData") continue;
    const Actions texts = Texts(event["parameters"]);
    if (texts.size() >= 3 && texts[0] == "Round" && texts[1] == level)
      reports.emplace_back(texts.begin() + 2, texts.end());
  }
  return reports;
}

LaunchOptions AtTheClashUnlock() {
  return {.storedInts = {{std::string(StringsScript::TutorialComplete), 1},
                         {std::string(StringsScript::Level), 5},
                         {std::string(StringsScript::DummyLevel), 5},
                         {std::string(StringsScript::GameGold), kCoins}},
          .bot = false,
          .autoplay = true};
}

struct DuelCase {
  const char* name;
  bool loseTheFirst;  // the clash bot misses on purpose until the first result screen
  int duels;
  int wins;
  int losses;
  int prizesPaid;  // the double prize pays twice
  std::vector<Actions> reports;
};

void PrintTo(const DuelCase& duel, std::ostream* out) { *out << duel.name; }

class DuelFromTheMenu : public ::testing::TestWithParam<DuelCase> {};

TEST_P(DuelFromTheMenu, FeePrizeArenaRecordsAndTheRoundReports) {
  const DuelCase& duel = GetParam();
  GameLaunch game(AtTheClashUnlock());
  platform::World& world = game.world;
  const content::GameData& data = world.Get<content::GameData>();
  const int fee = data.roundModeDataScriptable.GetBetPrice(kArena);
  const int prize = data.roundModeDataScriptable.OnWinGetModePrize(kArena);
  // The level and the armory errand (the bow) come first; the purse counts from the search on.
  ASSERT_TRUE(game.RunUntil([&] { return world.Find("MatchMakingScreen") != nullptr; }, 180))
      << "no search from the arena strip";
  const int coins = game.Stored(StringsScript::GameGold);
  const int gems = game.Stored(StringsScript::GameGems);
  game.autoplay().clashBot().MissOnPurpose(duel.loseTheFirst);

  for (int i = 0; i < duel.duels; ++i) {
    SCOPED_TRACE("duel " + std::to_string(i + 1));
    ASSERT_TRUE(game.RunUntil(
        [&] {
          const VsModeManager* match = VsModeManager::Instance(world);
          return match && !match->IsOver();
        },
        60))
        << "the duel never started";
    EXPECT_EQ(game.Stored(StringsScript::GameGold), coins - (i + 1) * fee) << "the fee is paid before the duel";
    ASSERT_TRUE(game.RunUntil([&] { return world.Find("VictoryScreen") != nullptr; }, 900)) << "no result screen";
    game.autoplay().clashBot().MissOnPurpose(false);
  }
  ASSERT_TRUE(game.RunUntil([&] { return game.InScene(SceneNames::MainMenu); }, 120)) << "never back in the menu";
  game.RunSeconds(0.1f);  // the autoplay sees the result screen gone

  const app::Autoplay& autoplay = game.autoplay();
  EXPECT_EQ(autoplay.duelsWon(), duel.wins);
  EXPECT_EQ(autoplay.duelsLost(), duel.losses);
  EXPECT_EQ(autoplay.rematches(), duel.duels - 1);
  EXPECT_EQ(autoplay.prizesDoubled(), 1);
  EXPECT_EQ(game.Stored(StringsScript::GameGold), coins - duel.duels * fee + duel.prizesPaid * prize);
  const int gemsEarned = game.Stored(StringsScript::GameGems) - gems;
  EXPECT_GE(gemsEarned, duel.wins * BattleModeWinHandler::kGemsMin);
  EXPECT_LE(gemsEarned, duel.wins * BattleModeWinHandler::kGemsMax);
  EXPECT_EQ(game.Stored(StringsScript::TotalPlayerWinsDesert), duel.wins);
  EXPECT_EQ(game.Stored(StringsScript::TotalPlayerLossesDesert), duel.losses);
  EXPECT_EQ(game.Stored(std::string(NameOf(kArena)) + std::string(StringsScript::ArenaLevel)), duel.duels + 1)
      << "every finished match advances the match number";
  EXPECT_EQ(RoundReports(game.saveDir()), duel.reports);
}

INSTANTIATE_TEST_SUITE_P(FirstArena, DuelFromTheMenu,
                         ::testing::Values(DuelCase{.name = "WonAndTheDoublePrize",
                                                    .loseTheFirst = false,
                                                    .duels = 1,
                                                    .wins = 1,
                                                    .losses = 0,
                                                    .prizesPaid = 2,
                                                    .reports = {{"1", "Started"},
                                                                {"1", "Win"},
                                                                {"1", "ResultScreen", "ClaimedMultipliedReward"}}},
                                           DuelCase{.name = "LostThenTheRematchWon",
                                                    .loseTheFirst = true,
                                                    .duels = 2,
                                                    .wins = 1,
                                                    .losses = 1,
                                                    .prizesPaid = 2,
                                                    .reports = {{"1", "Started"},
                                                                {"1", "Lose"},
                                                                {"1", "ResultScreen", "ClickedRematchBtn"},
                                                                {"2", "Started"},
                                                                {"2", "Win"},
                                                                {"2", "ResultScreen", "ClaimedMultipliedReward"}}}),
                         [](const ::testing::TestParamInfo<DuelCase>& param) { return std::string(param.param.name); });

// Levels and duels take turns. The second win is taken without the double prize: its continue
// button reopens the menu on the arena strip, whose back button leads home and on to the next
// classic level.
TEST(DuelsBetweenLevels, TheStripIsLeftByItsBackButtonForTheNextLevel) {
  GameLaunch game(AtTheClashUnlock());
  const app::Autoplay& autoplay = game.autoplay();
  ASSERT_TRUE(game.RunUntil([&] { return autoplay.duelsWon() == 2 && game.InClassicLevel(); }, 900))
      << autoplay.duelsWon() << " duels won";
  EXPECT_EQ(autoplay.duelsLost(), 0);
  EXPECT_EQ(autoplay.prizesDoubled(), 1);
  EXPECT_EQ(game.Stored(StringsScript::DummyLevel), 7) << "a level before each duel";
  ASSERT_NE(LevelManager::instance(), nullptr);
  EXPECT_EQ(LevelManager::instance()->CurrLevel, 7);
  EXPECT_EQ(RoundReports(game.saveDir()), (std::vector<Actions>{{"1", "Started"},
                                                                {"1", "Win"},
                                                                {"1", "ResultScreen", "ClaimedMultipliedReward"},
                                                                {"2", "Started"},
                                                                {"2", "Win"},
                                                                {"2", "ResultScreen", "ClickedContinueBtn"}}));
}

}  // namespace
}  // namespace classic_e2e
