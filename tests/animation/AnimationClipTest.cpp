/*
 * Checks clip sampling and keyframe curves without running any frames. The clip tests pose the
 * fixture's rig directly, and the curve tests evaluate curves on their own.
 */
#include "AnimationFixture.h"

namespace platform {
namespace {

using ClipTest = AnimationFixture;

TEST_F(ClipTest, SampleAnimationAppliesCurvesByPath) {
  AnimationClip clip("Wave");
  // The empty path stands for the sampled root, and a path that matches no object must not disturb
  // the other curves.
  clip.Position("Spine", 0, Vec3(0, 1, 0))
      .Position("Spine", 2, Vec3(0, 3, 0))
      .Rotation("Spine/Arm_L", 0, math::Euler(0, 0, 0))
      .Rotation("Spine/Arm_L", 2, math::Euler(0, 90, 0))
      .Scale("", 2, Vec3(2))
      .Position("Spine/Missing", 0, Vec3(9));
  EXPECT_FLOAT_EQ(clip.length(), 2.0f);

  clip.SampleAnimation(root, 1.0f);
  // Half way between y = 1 at 0 s and y = 3 at 2 s.
  EXPECT_NEAR(spine.transform().localPosition().y, 2.0f, 1e-5f);
  EXPECT_LT(math::Angle(arm.transform().localRotation(), math::Euler(0, 45, 0)), 0.01f);
  // A lone key holds at all times, so the scale keyed at 2 s already applies at 1 s.
  EXPECT_EQ(root.transform().localScale(), Vec3(2));

  clip.SampleAnimation(root, 5.0f);  // clamped to the end
  EXPECT_NEAR(spine.transform().localPosition().y, 3.0f, 1e-5f);
}

TEST_F(ClipTest, PoseKeysEveryListedBone) {
  AnimationClip standUp("StandUp");
  standUp.Pose(0, {{"Spine", Vec3(0, 1, 0), math::Euler(10, 0, 0)}, {"Spine/Arm_L", Vec3(1, 0, 0), math::Identity()}});
  standUp.SampleAnimation(root, 0);
  EXPECT_EQ(spine.transform().localPosition(), Vec3(0, 1, 0));
  EXPECT_LT(math::Angle(spine.transform().localRotation(), math::Euler(10, 0, 0)), 0.01f);
  EXPECT_EQ(arm.transform().localPosition(), Vec3(1, 0, 0));
}

TEST(KeyframeCurve, SmoothPassesThroughKeysWithAutomaticTangents) {
  KeyframeCurve<Vec3> curve;
  curve.SetInterpolation(Interpolation::Smooth);
  curve.Add(0, Vec3(0));
  curve.Add(2, Vec3(0));
  curve.Add(1, Vec3(1));  // keys are kept in time order
  EXPECT_EQ(curve.Evaluate(1).x, 1.0f);
  // Hermite with slope 1 at the first key and 0 at the peak: 1/8 + 1/2.
  EXPECT_NEAR(curve.Evaluate(0.5f).x, 0.625f, 1e-5f);
  // Mirrors the value at 0.5, as the keys are symmetric about the peak.
  EXPECT_NEAR(curve.Evaluate(1.5f).x, 0.625f, 1e-5f);
  EXPECT_EQ(curve.Evaluate(-1).x, 0.0f);

  curve.SetInterpolation(Interpolation::Constant);
  // Constant holds the key at 1 until the key at 2 is reached.
  EXPECT_EQ(curve.Evaluate(1.9f).x, 1.0f);
}

TEST(KeyframeCurve, RotationTakesTheShortWayEvenAcrossOppositeSigns) {
  KeyframeCurve<Quat> curve;
  curve.Add(0, math::Euler(0, 10, 0));
  curve.Add(1, -math::Euler(0, 30, 0));  // same rotation, other hemisphere
  // Half way from 10 to 30 degrees is 20; blending without matching the signs would turn the long
  // way round.
  EXPECT_LT(math::Angle(curve.Evaluate(0.5f), math::Euler(0, 20, 0)), 0.01f);
}

}  // namespace
}  // namespace platform
