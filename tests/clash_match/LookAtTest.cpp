// LookAt on the running engine: the object turns about the vertical only, towards the target's
// bearing, smoothly over frames, and keeps its facing when the target stands straight above it.
#include <gtest/gtest.h>

#include "clash/results/LookAt.h"
#include "support/HeadlessLaunch.h"

namespace clash_match {
namespace {

struct LookCase {
  const char* name;
  platform::Vec3 target;
  platform::Vec3 facing;  // the forward it settles on
};

class LookAtTarget : public testing::TestWithParam<LookCase> {};

TEST_P(LookAtTarget, TurnsAboutTheVerticalTowardsTheTargetsBearing) {
  testsupport::HeadlessLaunch launch;
  platform::World& world = launch.world();
  platform::GameObject& target = world.CreateGameObject("Target");
  target.transform().SetPosition(GetParam().target);
  platform::GameObject& turner = world.CreateGameObject("Turner");
  turner.transform().SetPosition({0, 1, 0});
  auto& look = turner.AddComponent<LookAt>();
  look.target = target;

  launch.host().RunFrames(2);
  const platform::Vec3 early = turner.transform().forward();
  launch.host().RunSeconds(3);
  const platform::Vec3 settled = turner.transform().forward();
  EXPECT_NEAR(glm::distance(settled, GetParam().facing), 0, 1e-3f);
  if (GetParam().facing != platform::math::Forward()) {
    EXPECT_GT(glm::distance(early, GetParam().facing), 0.1f) << "the turn is smooth, not at once";
  }
}

INSTANTIATE_TEST_SUITE_P(Targets, LookAtTarget,
                         testing::Values(LookCase{"EastAndHigh", {10, 6, 0}, {1, 0, 0}},
                                         LookCase{"Behind", {0, -3, -10}, {0, 0, -1}},
                                         LookCase{"StraightAbove", {0, 8, 0}, {0, 0, 1}}),
                         [](const testing::TestParamInfo<LookCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace clash_match
