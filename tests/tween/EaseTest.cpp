#include <gtest/gtest.h>

#include "platform/tween/Ease.h"

namespace platform {
namespace {

struct EaseCase {
  Ease ease;
  float t;
  float expected;
  float overshoot = kDefaultOvershoot;
  float period = 0;
};

class EaseValues : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseValues, MatchFormula) {
  const EaseCase& c = GetParam();
  EXPECT_NEAR(EvaluateEase(c.ease, c.t, c.overshoot, c.period), c.expected, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(
    Table, EaseValues,
    ::testing::Values(EaseCase{Ease::Linear, 0.3f, 0.3f}, EaseCase{Ease::InQuad, 0.5f, 0.25f},
                      EaseCase{Ease::OutQuad, 0.5f, 0.75f}, EaseCase{Ease::Default, 0.25f, 0.4375f},
                      EaseCase{Ease::InOutQuad, 0.25f, 0.125f}, EaseCase{Ease::InOutQuad, 0.75f, 0.875f},
                      EaseCase{Ease::OutCubic, 0.5f, 0.875f},
                      // OutBack overshoots the end, peaking near 1.1 with the default overshoot.
                      EaseCase{Ease::OutBack, 0.5f, 1.0876975f}, EaseCase{Ease::OutBack, 0.7f, 1.0801995f},
                      // One flash by default: a single in-out swing.
                      EaseCase{Ease::InOutFlash, 0.25f, 0.125f}, EaseCase{Ease::InOutFlash, 0.5f, 0.5f},
                      // Three flashes: out, back, out again.
                      EaseCase{Ease::InOutFlash, 1.0f / 3.0f, 1.0f, 3.0f}, EaseCase{Ease::InOutFlash, 0.5f, 0.5f, 3.0f},
                      EaseCase{Ease::InOutFlash, 2.0f / 3.0f, 0.0f, 3.0f},
                      // A decay of 0.5 makes the return swing stop half way.
                      EaseCase{Ease::InOutFlash, 2.0f / 3.0f, 0.5f, 3.0f, 0.5f},
                      // Two flashes come back to the start.
                      EaseCase{Ease::InOutFlash, 1.0f, 0.0f, 2.0f}));

TEST(Ease, EveryEaseStartsAtZeroAndEndsAtOne) {
  for (Ease ease : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::OutCubic, Ease::OutBack,
                    Ease::InOutFlash, Ease::Default}) {
    EXPECT_NEAR(EvaluateEase(ease, 0.0f), 0.0f, 1e-6f);
    EXPECT_NEAR(EvaluateEase(ease, 1.0f), 1.0f, 1e-6f);
  }
}

}  // namespace
}  // namespace platform
