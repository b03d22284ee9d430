// Which spawn pair a match in an arena uses, from the stored "<arena>_SpawnPoint" index, and how
// a won match moves it on while a lost one leaves it, over matches played one after another.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "MatchWorld.h"

namespace clash_match {
namespace {

constexpr int kPairs = static_cast<int>(std::size(kTestPairs));
const std::string kKey = "RoundModeDesert_SpawnPoint";

// The pair the archers stand on, found from where the spawn handler put them.
int PairInUse(const MatchWorld& match) {
  const platform::Vec3 player = match.player()->transform().position();
  const platform::Vec3 enemy = match.opponent()->transform().position();
  for (int pair = 0; pair < kPairs; ++pair) {
    const TestPair& points = kTestPairs[pair];
    if (glm::length(player - points.player) < 1e-4f && glm::length(enemy - points.enemy) < 1e-4f) return pair;
  }
  return -1;
}

// The result handler's booking of a match: a win moves the pair on, a loss leaves it.
void Finish(MatchWorld& match, bool won) {
  if (won) match.environment()->IncrementSpawnPointIndex();
}

constexpr std::optional<int> kAnyPair = std::nullopt;          // a random one
constexpr std::optional<int> kUsedPairPlusOne = std::nullopt;  // where a win continues from

struct Match {
  bool won;
  std::optional<int> expectedPair;
  std::optional<int> storedAfter;  // the key once the match is booked
};

struct SpawnCase {
  const char* name;
  std::map<std::string, int, std::less<>> stored;
  std::vector<Match> matches;
};

class SpawnPairTest : public ::testing::TestWithParam<SpawnCase> {};

TEST_P(SpawnPairTest, PairFollowsTheStoredIndexAndMovesOnOnlyAfterAWin) {
  const SpawnCase& c = GetParam();
  MatchWorld match({.storedInts = c.stored});
  for (std::size_t round = 0; round < c.matches.size(); ++round) {
    SCOPED_TRACE("match " + std::to_string(round + 1));
    const Match& expected = c.matches[round];
    if (round > 0) match.StartMatch();
    match.RunSeconds(0.1f);
    const int used = PairInUse(match);
    ASSERT_GE(used, 0) << "the archers stand on no authored pair";
    EXPECT_EQ(match.environment()->spawnPointIndex, used);
    if (expected.expectedPair) {
      EXPECT_EQ(used, *expected.expectedPair);
    }
    Finish(match, expected.won);
    const int storedAfter = match.Stored(kKey, -99);
    if (expected.storedAfter) {
      EXPECT_EQ(storedAfter, *expected.storedAfter);
    } else {
      EXPECT_EQ(storedAfter, used + 1) << "a win continues from the random pair";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Matches, SpawnPairTest,
    ::testing::Values(SpawnCase{"FirstMatchUsesPairZeroAndAWinStoresOne", {}, {{true, 0, 1}, {true, 1, 2}}},
                      SpawnCase{"ALossKeepsThePair", {{kKey, 1}}, {{false, 1, 1}, {false, 1, 1}, {true, 1, 2}}},
                      SpawnCase{
                          "PastTheLastPairALossStaysRandomAndAWinContinues",
                          {{kKey, kPairs}},
                          {{false, kAnyPair, kPairs}, {false, kAnyPair, kPairs}, {true, kAnyPair, kUsedPairPlusOne}}},
                      SpawnCase{"AWinOnTheLastPairStoresTheCount", {{kKey, kPairs - 1}}, {{true, kPairs - 1, kPairs}}},
                      SpawnCase{"ADamagedIndexPicksAnyPairWithoutRewritingIt", {{kKey, -4}}, {{false, kAnyPair, -4}}}),
    [](const ::testing::TestParamInfo<SpawnCase>& param) { return std::string(param.param.name); });

// Over many matches past the last pair, every pair comes up: the pick is not stuck on one.
TEST(SpawnPairPick, PastTheLastPairEveryPairComesUp) {
  MatchWorld match({.storedInts = {{kKey, kPairs}}});
  std::set<int> seen;
  for (int round = 0; round < 24 && seen.size() < static_cast<std::size_t>(kPairs); ++round) {
    if (round > 0) match.StartMatch();
    seen.insert(match.environment()->spawnPointIndex);
  }
  EXPECT_EQ(seen.size(), static_cast<std::size_t>(kPairs));
}

}  // namespace
}  // namespace clash_match
