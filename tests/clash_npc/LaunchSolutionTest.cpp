// The ballistic aim both archers solve: a solved angle carries the shot onto the target, a target
// out of reach has no angle, and raising the speed stops at the smallest whole speed that reaches.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "clash/aim/LaunchSolution.h"

namespace {

constexpr float kGravity = 9.81f;

// The height of a shot at `speed` and `angle` when it has flown `distance` horizontally.
float HeightAt(float speed, float angle, float distance) {
  const float across = speed * std::cos(angle);
  const float t = distance / across;
  return speed * std::sin(angle) * t - 0.5f * kGravity * t * t;
}

struct ReachCase {
  const char* name;
  float speed;
  float distance;
  float height;
};

class SolvedAngle : public ::testing::TestWithParam<ReachCase> {};

TEST_P(SolvedAngle, LandsOnTheTargetAndIsTheFlatterOfTheTwo) {
  const ReachCase& c = GetParam();
  const std::optional<float> angle = LaunchAngle(c.speed, c.distance, c.height, kGravity);
  ASSERT_TRUE(angle.has_value());
  EXPECT_NEAR(HeightAt(c.speed, *angle, c.distance), c.height, 0.01f);
  // The steep solution mirrors the flat one about the bisector of the target's direction and the vertical.
  const float bisector = 0.5f * (std::atan2(c.height, c.distance) + 1.5707963f);
  EXPECT_LE(*angle, bisector + 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Targets, SolvedAngle,
                         ::testing::Values(ReachCase{"Level", 16, 12, 0}, ReachCase{"Uphill", 16, 18, 2.5f},
                                           ReachCase{"Downhill", 14, 20, -3}, ReachCase{"JustInReach", 14, 19.9f, 0},
                                           ReachCase{"Close", 20, 2, 0.5f}),
                         [](const auto& param) { return std::string(param.param.name); });

struct RaiseCase {
  const char* name;
  float startSpeed;
  float distance;
  float height;
  float expectedSpeed;
};

class RaisedSpeed : public ::testing::TestWithParam<RaiseCase> {};

TEST_P(RaisedSpeed, StopsAtTheSmallestWholeSpeedThatReaches) {
  const RaiseCase& c = GetParam();
  float speed = c.startSpeed;
  const float angle = LaunchAngleRaisingSpeed(speed, c.distance, c.height, kGravity);
  EXPECT_EQ(speed, c.expectedSpeed);
  EXPECT_NEAR(HeightAt(speed, angle, c.distance), c.height, 0.01f);
  if (speed > c.startSpeed) {
    EXPECT_FALSE(LaunchAngle(speed - 1, c.distance, c.height, kGravity).has_value()) << "one less is out of reach";
  }
}

// Level reach is v^2 / g: 12 reaches 14.7, 15 reaches 22.9, 16 reaches 26.1.
INSTANTIATE_TEST_SUITE_P(Targets, RaisedSpeed,
                         ::testing::Values(RaiseCase{"InReachKeepsItsSpeed", 16, 20, 0, 16},
                                           RaiseCase{"FarLevel", 12, 22, 0, 15}, RaiseCase{"FarUphill", 12, 22, 4, 17},
                                           RaiseCase{"VeryFar", 5, 60, 0, 25}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(LaunchAngleTest, OutOfReachGivesNoAngle) {
  EXPECT_FALSE(LaunchAngle(12, 15, 0, kGravity).has_value());
  EXPECT_FALSE(LaunchAngle(16, 10, 14, kGravity).has_value()) << "too high above even when near";
}

}  // namespace
