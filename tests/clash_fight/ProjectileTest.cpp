// Projectiles thrown from a launch point on the test ground: they fly under gravity nose first,
// land on sand or water, end a flight past the limit as a miss, hand the turn on exactly once,
// go back to the pool, slow motion always ends at time scale 1 on real time, and its view rides
// with the projectile.
#include <algorithm>
#include <cmath>

#include "FightFixture.h"
#include "clash/projectiles/SlowMotionRamp.h"
#include "core/EnumNames.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/VirtualCamera.h"

namespace clash_fight_test {
namespace {

constexpr float kPower = 12;

class ProjectileTest : public FightTest {
 protected:
  // Runs until the projectile is back in the pool (or gives up after `seconds`).
  bool RunUntilPooled(const Projectile& projectile, double seconds = 10) {
    return host.RunUntil([&] { return !projectile.gameObject().activeSelf(); }, seconds);
  }
};

struct LandingCase {
  const char* name;
  DaderedOdidaWeaponType weapon;
  Vec3 direction;
  float power;
  bool intoWater;
};

class LandingTest : public ProjectileTest, public ::testing::WithParamInterface<LandingCase> {};

TEST_P(LandingTest, LandsHandsTheTurnOnOnceAndReturnsToThePool) {
  const LandingCase& c = GetParam();
  Projectile& projectile = Take(c.weapon);
  const Vec3 start{0, 1.5f, 0};
  projectile.ShootArc(LaunchPoint(start, c.direction), c.power, 30, false, true);
  ASSERT_TRUE(projectile.isFlying);
  ASSERT_TRUE(projectile.arrowCams[1]->enabled());

  // Nose along the velocity, on a falling arc.
  host.RunSeconds(0.5);
  const Vec3 velocity = projectile.m_rigidbody->velocity();
  EXPECT_GT(glm::dot(projectile.transform().forward(), glm::normalize(velocity)), 0.99f);

  ASSERT_TRUE(host.RunUntil([&] { return !projectile.isFlying; }, 5));
  const Vec3 landed = projectile.transform().position();
  EXPECT_NEAR(landed.y, 0, 0.3f) << "stopped at the surface";
  EXPECT_EQ(landed.z > 15, c.intoWater);
  auto& sand = *projectile.hitParticlesOnHitGround;
  EXPECT_EQ(sand.gameObject().activeSelf(), !c.intoWater) << "dust on sand, nothing on water";
  if (!c.intoWater) {
    EXPECT_LT(glm::distance(sand.transform().position(), landed), 0.2f);
  }

  ASSERT_TRUE(RunUntilPooled(projectile));
  EXPECT_EQ(match.turnsHandedOn, 1);
  EXPECT_FALSE(projectile.arrowCams[1]->enabled());
  EXPECT_EQ(sand.transform().parent(), &projectile.transform()) << "the dust goes back with the projectile";
  host.RunSeconds(2);
  EXPECT_EQ(match.turnsHandedOn, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, LandingTest,
    ::testing::Values(LandingCase{"ArrowOnSand", DaderedOdidaWeaponType::Bow, {0, 1, 1}, 10, false},
                      LandingCase{"SpearOnSand", DaderedOdidaWeaponType::Spear, {0.3f, 1, 0.8f}, 9, false},
                      LandingCase{"AxeOnSand", DaderedOdidaWeaponType::Axe, {-0.2f, 1.2f, 1}, 8, false},
                      LandingCase{"ArrowIntoWater", DaderedOdidaWeaponType::Bow, {0, 0.85f, 1}, 14, true}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(ProjectileTest, AFlightPastTheLimitIsAMissThatHandsTheTurnOnOnce) {
  Projectile& projectile = Take();
  // Straight up fast enough to stay aloft past the limit.
  projectile.ShootArc(LaunchPoint({0, 1.5f, 0}, {0, 1, 0}), 30, 30, false, false);
  const double launched = world.time().time;
  ASSERT_TRUE(host.RunUntil([&] { return !projectile.isFlying; }, 8));
  const double flown = world.time().time - launched;
  EXPECT_NEAR(flown, projectile.maxFlightTime / projectile.speed, 0.05);
  EXPECT_GT(projectile.transform().position().y, 20) << "ended in the air, where it was";
  EXPECT_FALSE(projectile.hitParticlesOnHitGround->gameObject().activeSelf());
  ASSERT_TRUE(RunUntilPooled(projectile));
  EXPECT_EQ(match.turnsHandedOn, 1);
}

TEST_F(ProjectileTest, TheTriggerSleepsForTheFirstHalfUnitOfFlightTime) {
  // A block of sand around the launch point: launched inside it, the projectile leaves it
  // before its trigger wakes, and lands on the ground beyond.
  Box("Mound", {0, 1.5f, 1}, {2, 2, 3});
  host.RunFrames(1);
  Projectile& projectile = Take();
  projectile.ShootArc(LaunchPoint({0, 1.5f, 0}, {0, 0.6f, 1}), kPower, 30, false, false);
  ASSERT_TRUE(host.RunUntil([&] { return !projectile.isFlying; }, 5));
  EXPECT_GT(projectile.transform().position().z, 5);
}

TEST_F(ProjectileTest, TwoContactsInOneFlightCountOnce) {
  // Two overlapping slabs where the arrow lands: both touch its trigger in the same step.
  Box("SlabA", {0, 0.05f, 12}, {4, 0.1f, 6});
  Box("SlabB", {0, 0.05f, 12}, {4, 0.12f, 6});
  host.RunFrames(1);
  Projectile& projectile = Take();
  projectile.ShootArc(LaunchPoint({0, 1.5f, 0}, {0, 1, 1}), kPower, 30, false, false);
  ASSERT_TRUE(RunUntilPooled(projectile));
  EXPECT_EQ(match.turnsHandedOn, 1);
}

TEST_F(ProjectileTest, SlowMotionRampsDownAndEndsAtScaleOneOnRealTime) {
  Projectile& projectile = Take();
  projectile.ShootArc(LaunchPoint({0, 1.5f, 0}, {0, 1, 0.3f}), kPower, 30, true, true);
  const double start = world.time().unscaledTime;
  float slowest = 1;
  double slowSince = -1;
  while (world.time().unscaledTime - start < 3.5) {
    host.RunFrames(1);
    slowest = std::min(slowest, world.time().timeScale);
    if (slowSince < 0 && world.time().timeScale < 0.1f) slowSince = world.time().unscaledTime - start;
  }
  EXPECT_NEAR(slowest, SlowMotionRamp::kSlowScale, 1e-3f);
  EXPECT_GT(slowSince, 0.4) << "the ramp starts as the trigger wakes";
  EXPECT_EQ(world.time().timeScale, 1.0f);
  EXPECT_FALSE(projectile.sloMoCam->enabled());
}

// The slow-motion view rides with the projectile: it keeps its distance and keeps the
// projectile inside its field of view for as long as the projectile flies slowed.
class SlowMotionViewTest : public ProjectileTest, public ::testing::WithParamInterface<DaderedOdidaWeaponType> {};

TEST_P(SlowMotionViewTest, KeepsTheProjectileCloseAndInFrame) {
  Projectile& projectile = Take(GetParam());
  projectile.ShootArc(LaunchPoint({0, 1.5f, 0}, {0, 1, 1}), kPower, 30, true, true);
  platform::VirtualCamera& view = *projectile.sloMoCam;
  ASSERT_TRUE(host.RunUntil([&] { return view.enabled(); }, 2)) << "no slow motion";
  const auto distance = [&] { return glm::distance(view.Evaluate().position, projectile.transform().position()); };
  const float first = distance();
  int slowedFrames = 0;
  while (projectile.isFlying && view.enabled()) {
    host.RunFrames(1);
    if (!projectile.isFlying) break;
    ++slowedFrames;
    const platform::CameraPose pose = view.Evaluate();
    const Vec3 toProjectile = glm::normalize(projectile.transform().position() - pose.position);
    const float offAxis = glm::degrees(
        std::acos(std::clamp(glm::dot(pose.rotation * platform::math::Forward(), toProjectile), -1.0f, 1.0f)));
    ASSERT_LT(offAxis, pose.fieldOfView * 0.5f) << "out of frame after " << slowedFrames << " frames";
    ASSERT_NEAR(distance(), first, first * 0.1f) << "left behind after " << slowedFrames << " frames";
  }
  EXPECT_GT(slowedFrames, 30);
}

INSTANTIATE_TEST_SUITE_P(Kinds, SlowMotionViewTest,
                         ::testing::Values(DaderedOdidaWeaponType::Bow, DaderedOdidaWeaponType::Spear,
                                           DaderedOdidaWeaponType::Axe),
                         [](const auto& param) { return std::string(NameOf(param.param)); });

TEST_F(ProjectileTest, SlowMotionEndsAtScaleOneEvenWhenTheShotIsPutAway) {
  Projectile& projectile = Take();
  projectile.ShootArc(LaunchPoint({0, 1.5f, 0}, {0, 1, 1}), kPower, 30, true, true);
  host.RunSeconds(0.6);
  projectile.gameObject().SetActive(false);
  host.RunSeconds(3);
  EXPECT_EQ(world.time().timeScale, 1.0f);
}

}  // namespace
}  // namespace clash_fight_test
