// The world's random source: reproducible from its seed, with the documented range ends.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/runtime/World.h"
#include "platform/time/Random.h"

using platform::Random;

namespace {

// Draws from generators with fixed seeds, so each run sees the same values and the statistical
// checks give the same result every time. Drawing advances the generator passed in, so two of them
// stay in step only while they draw equally often.
std::vector<std::uint64_t> Draw(Random& random, int count) {
  std::vector<std::uint64_t> out;
  for (int i = 0; i < count; ++i) out.push_back(random.NextBits());
  return out;
}

TEST(Random, TheSameSeedGivesTheSameSequence) {
  Random a(42), b(42), c(43);
  EXPECT_EQ(Draw(a, 100), Draw(b, 100));
  EXPECT_NE(Draw(a, 100), Draw(c, 100));
  // By now a has drawn 200 values and b 100, so equal results below show that seeding discards the
  // old position.
  a.Seed(7);
  b.Seed(7);
  EXPECT_EQ(a.Range(0, 1000), b.Range(0, 1000));
  EXPECT_EQ(a.Range(-5.0f, 5.0f), b.Range(-5.0f, 5.0f));

  platform::World first(9), second(9);
  EXPECT_EQ(Draw(first.random(), 10), Draw(second.random(), 10));
}

TEST(Random, IntRangeExcludesItsUpperBoundAndReachesEveryValue) {
  Random random(1);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int v = random.Range(-3, 4);
    ASSERT_GE(v, -3);
    ASSERT_LT(v, 4);
    seen.insert(v);
  }
  EXPECT_EQ(seen.size(), 7u);
  EXPECT_EQ(random.Range(0, 1), 0);
  // This span holds 4294967295 values, more than a 32-bit int can count, so the width must not be
  // computed in int.
  EXPECT_EQ(random.Range(-2147483647 - 1, 2147483647) < 2147483647, true);
}

TEST(Random, AnEmptyIntRangeGivesItsLowerBound) {
  Random random(1);
  EXPECT_EQ(random.Range(5, 5), 5);
  EXPECT_EQ(random.Range(5, 2), 5);
}

TEST(Random, FloatRangeIncludesBothEnds) {
  Random random(3);
  // Each starts at the opposite end, so the first draw replaces both.
  float lowest = 1, highest = 0;
  for (int i = 0; i < 200000; ++i) {
    const float v = random.Range(0.0f, 1.0f);
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    lowest = std::min(lowest, v);
    highest = std::max(highest, v);
  }
  EXPECT_LT(lowest, 1e-4f);
  EXPECT_GT(highest, 1 - 1e-4f);
  EXPECT_EQ(random.Range(2.5f, 2.5f), 2.5f);
}

// Seeds whose first draw is the lowest and the highest of the generator's 24-bit values.
constexpr std::uint64_t kSeedDrawingLowest = 15115159;
constexpr std::uint64_t kSeedDrawingHighest = 8280086;

TEST(Random, FloatRangeReachesBothEndsExactly) {
  // The seeds promise only the first draw, so each generator is fresh and used once.
  Random low(kSeedDrawingLowest), high(kSeedDrawingHighest);
  EXPECT_EQ(low.Range(-2.0f, 3.0f), -2.0f);
  EXPECT_EQ(high.Range(-2.0f, 3.0f), 3.0f);
}

TEST(Random, ChanceOfCertaintyHoldsEvenOnTheHighestDraw) {
  Random high(kSeedDrawingHighest), low(kSeedDrawingLowest);
  // A plain "draw less than probability" test would fail here if the highest draw mapped to 1,
  // since 1 < 1 is false.
  EXPECT_TRUE(high.Chance(1));
  EXPECT_FALSE(low.Chance(0));
}

TEST(Random, ChanceOfCertaintyAndOfNothing) {
  Random random(5);
  for (int i = 0; i < 100000; ++i) {
    ASSERT_TRUE(random.Chance(1));
    ASSERT_FALSE(random.Chance(0));
  }
  int hits = 0;
  for (int i = 0; i < 10000; ++i) hits += random.Chance(0.25f);
  // The tolerance is almost six standard deviations, each about 43 hits.
  EXPECT_NEAR(hits, 2500, 250);
}

}  // namespace
