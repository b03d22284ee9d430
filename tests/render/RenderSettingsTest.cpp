/*
 * Checks the fog and sky formulas on a bare settings object, with no world or renderer, against
 * values worked out by hand.
 */
#include <gtest/gtest.h>

#include "platform/render/RenderSettings.h"

namespace {

using namespace platform;

void ExpectNear(const Color& actual, const Color& expected) {
  EXPECT_NEAR(actual.r, expected.r, 1e-5f);
  EXPECT_NEAR(actual.g, expected.g, 1e-5f);
  EXPECT_NEAR(actual.b, expected.b, 1e-5f);
  EXPECT_NEAR(actual.a, expected.a, 1e-5f);
}

// The factor is the share of the object's colour that survives. Linear fog at 20 gives (30 - 20) /
// (30 - 10) = 0.5 and is clamped to 1 and 0 outside the range; at density 0.01 and distance 50 the
// exponent is -0.5, or -0.25 when squared.
TEST(RenderSettings, FogFactorByMode) {
  RenderSettings settings;
  EXPECT_EQ(settings.FogFactor(1e6f), 1.0f) << "no fog: nothing is lost";
  settings.fog = true;
  settings.fogStartDistance = 10;
  settings.fogEndDistance = 30;
  const struct {
    FogMode mode;
    float distance;
    float expected;
  } cases[] = {
      {FogMode::Linear, 5, 1},
      {FogMode::Linear, 20, 0.5f},
      {FogMode::Linear, 40, 0},
      {FogMode::Exponential, 0, 1},
      {FogMode::Exponential, 50, std::exp(-0.5f)},
      {FogMode::ExponentialSquared, 50, std::exp(-0.25f)},
  };
  settings.fogDensity = 0.01f;
  for (const auto& c : cases) {
    settings.fogMode = c.mode;
    EXPECT_NEAR(settings.FogFactor(c.distance), c.expected, 1e-5f) << static_cast<int>(c.mode) << " at " << c.distance;
  }
}

TEST(RenderSettings, SkyGradientRunsFromBottomThroughHorizonToTop) {
  RenderSettings settings;
  ExpectNear(settings.SkyColor({0, 1, 0}), settings.skyTop);
  ExpectNear(settings.SkyColor({0, -3, 0}), settings.skyBottom);
  ExpectNear(settings.SkyColor({1, 0, 0}), settings.skyHorizon);
  // The direction is normalised first, so its height is 0.707, which is the blend weight towards
  // the top colour.
  ExpectNear(settings.SkyColor({1, 1, 0}), Lerp(settings.skyHorizon, settings.skyTop, std::sqrt(0.5f)));
}

}  // namespace
