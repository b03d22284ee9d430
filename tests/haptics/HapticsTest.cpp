// The haptics service over the recording output, as a headless world installs it.
#include <gtest/gtest.h>

#include "engine/haptics/InstallHaptics.h"

using platform::HapticPreset;

namespace {

// Checks the haptics service by playing presets and reading back the presets and rumbles a
// recorder kept. Members initialise from top to bottom, so the world exists before the recorder is
// installed in it, and the install runs before the service is looked up. googletest builds a new
// fixture for each test, so no recording carries over. The pattern checks need no world and call
// PatternOf directly.
class HapticsTest : public ::testing::Test {
 protected:
  platform::World world;
  engine::HapticRecorder& recorder = engine::InstallHeadlessHaptics(world);
  platform::Haptics& haptics = world.Get<platform::Haptics>();
};

TEST_F(HapticsTest, PlaysPresetsInOrderAndRumblesOnlyWhenAllowed) {
  haptics.Play(HapticPreset::Selection);
  haptics.Play(HapticPreset::HeavyImpact, true);
  haptics.Play(HapticPreset::RigidImpact);
  const std::vector<HapticPreset> expected{HapticPreset::Selection, HapticPreset::HeavyImpact,
                                           HapticPreset::RigidImpact};
  EXPECT_EQ(recorder.presets(), expected);
  // Three plays give one rumble, from the single call that passed true. The size is asserted, not
  // just expected, because the next line indexes element 0.
  ASSERT_EQ(recorder.rumbles().size(), 1u);
  const auto& rumble = recorder.rumbles()[0];
  const platform::HapticPattern heavy = platform::PatternOf(HapticPreset::HeavyImpact);
  EXPECT_FLOAT_EQ(rumble.lowFrequency, heavy.intensity);
  EXPECT_GT(rumble.lowFrequency, rumble.highFrequency);  // a heavy thud is mostly the slow motor
  EXPECT_EQ(rumble.durationMs, heavy.totalMs());
}

TEST_F(HapticsTest, WhileSwitchedOffNothingPlays) {
  haptics.SetHapticsEnabled(false);
  for (auto preset : {HapticPreset::Selection, HapticPreset::Success, HapticPreset::Failure, HapticPreset::MediumImpact,
                      HapticPreset::HeavyImpact, HapticPreset::RigidImpact}) {
    haptics.Play(preset);
    haptics.Play(preset, true);
  }
  EXPECT_TRUE(recorder.presets().empty());
  EXPECT_TRUE(recorder.rumbles().empty());
  EXPECT_FALSE(haptics.hapticsEnabled());

  // The recorder is not cleared first: a list holding just Success shows that the plays made while
  // off were dropped rather than kept for later.
  haptics.SetHapticsEnabled(true);
  haptics.Play(HapticPreset::Success);
  EXPECT_EQ(recorder.presets(), std::vector<HapticPreset>{HapticPreset::Success});
}

TEST(HapticPatterns, EveryPresetIsFeltAndTheImpactsRankByStrength) {
  // The presets are listed by hand, so a new one must be added here to be checked.
  for (auto preset : {HapticPreset::Selection, HapticPreset::Success, HapticPreset::Failure, HapticPreset::MediumImpact,
                      HapticPreset::HeavyImpact, HapticPreset::RigidImpact}) {
    const auto pattern = platform::PatternOf(preset);
    EXPECT_GT(pattern.intensity, 0.0f);
    EXPECT_LE(pattern.intensity, 1.0f);
    EXPECT_GT(pattern.totalMs(), 0);
  }
  EXPECT_LT(platform::PatternOf(HapticPreset::Selection).intensity,
            platform::PatternOf(HapticPreset::MediumImpact).intensity);
  EXPECT_LT(platform::PatternOf(HapticPreset::MediumImpact).intensity,
            platform::PatternOf(HapticPreset::HeavyImpact).intensity);
  // RigidImpact is compared by sharpness; its intensity has no rank here.
  EXPECT_GT(platform::PatternOf(HapticPreset::RigidImpact).sharpness,
            platform::PatternOf(HapticPreset::HeavyImpact).sharpness);
}

}  // namespace
