// Whole duels in the shipped arenas: the clash bot plays the player's turns through the real
// touch path (press, drag, release; sometimes the aim assistance and the weapon panel) against
// the real opponent, with real projectiles, hits and ragdolls, until one archer dies. The
// player's side must win every one, and the win is booked and shown.
#include <gtest/gtest.h>

#include "MatchWorld.h"
#include "app/bots/ClashBot.h"
#include "content/clash/results/ResultScreen.h"

namespace clash_match {
namespace {

struct DuelCase {
  const char* name;
  SceneNames arena;
  std::map<std::string, int, std::less<>> stored;
};

class DuelEndToEnd : public ::testing::TestWithParam<DuelCase> {};

TEST_P(DuelEndToEnd, TheBotWinsTheDuel) {
  MatchWorld match({.storedInts = GetParam().stored, .shippedArena = true, .arena = GetParam().arena});
  const RoundModeDataScriptable& arenas = match.data->roundModeDataScriptable;
  const int winsBefore = arenas.GetTotalWins(GetParam().arena);
  const int coinsBefore = match.data->playerDataScriptable.GetCoins();
  app::ClashBot bot(match.launch.input());
  match.PlayWith([&bot](platform::World& world) { bot.BeforeFrame(world); });
  ASSERT_TRUE(match.RunUntil([&] { return match.manager()->IsOver(); }, 900)) << "the duel never ended";
  EXPECT_EQ(match.opponent()->currentState, BaseArcher::ArcherState::Dead);
  EXPECT_NE(match.player()->currentState, BaseArcher::ArcherState::Dead);
  EXPECT_FALSE(match.Shown(content::round_mode_names::kGameplayScreen));
  EXPECT_GE(bot.shotsFired(), 1);
  EXPECT_EQ(match.Stored("ClashTutorialComplete"), 1);
  EXPECT_EQ(arenas.GetTotalWins(GetParam().arena), winsBefore + 1);
  EXPECT_EQ(match.data->playerDataScriptable.GetCoins(), coinsBefore + arenas.OnWinGetModePrize(GetParam().arena));
  EXPECT_TRUE(match.RunUntil([&] { return match.Shown(content::result_names::kScreen); }, 3)) << "no result screen";
}

INSTANTIATE_TEST_SUITE_P(Arenas, DuelEndToEnd,
                         ::testing::Values(DuelCase{"DesertFirstDuelWithTheTutorial", SceneNames::RoundModeDesert, {}},
                                           DuelCase{"Snow", SceneNames::RoundModeSnow, {{"ClashTutorialComplete", 1}}},
                                           DuelCase{
                                               "IslandAgainstTheHardestOpponent",
                                               SceneNames::RoundModeIsland,
                                               {{"ClashTutorialComplete", 1}, {"totalPlayerWins_IslandPrefs", 20}}}),
                         [](const ::testing::TestParamInfo<DuelCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace clash_match
