// Drawing and releasing through the touch path: taps that end early, the draw timer, the
// close-aim control, controls under the finger, and the ray walk through fruit.
#include "tests/classic_shot/ClassicShotWorld.h"

#include "classic/Bow.h"
#include "platform/animation/Animator.h"
#include "platform/render/VirtualCamera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace classic_shot {
namespace {

using platform::Vec3;

class ShotReleaseTest : public ClassicShotWorld {};

bool AnyArrowFired(const Controller& controller) {
  for (const auto& arrow : controller.availableArrows) {
    if (arrow->gameObject().activeSelf()) return true;
  }
  return false;
}

TEST_F(ShotReleaseTest, TapEndingBeforeFullDrawShootsNothingAndZoomsBack) {
  PlaceTarget(20, 10);
  StartLevel();
  platform::VirtualCamera& view = *controller_->bowCamera;
  const float initialFov = view.fieldOfView;

  Tap(15);  // 0.3 s of a 0.8 s draw
  EXPECT_FALSE(AnyArrowFired(*controller_));
  EXPECT_FALSE(handler_->canShootArrow);
  EXPECT_EQ(controller_->currentBow->animator->GetInteger(Bow::kAniType), Bow::kRelease);

  // A full draw zooms in; a cancel by the close-aim control zooms back out.
  input().Press(0, kAimPoint);
  ASSERT_TRUE(host_.RunUntil([&] { return controller_->IsPulledMax(); }, 3));
  host_.RunSeconds(1);
  EXPECT_LT(view.fieldOfView, initialFov);
  handler_->OnEnteredTrigger();
  input().Release(0);
  host_.RunSeconds(0.5);
  EXPECT_FLOAT_EQ(view.fieldOfView, initialFov);
  EXPECT_FALSE(AnyArrowFired(*controller_));
}

TEST_F(ShotReleaseTest, HeldDrawReleasesItselfAfterTwelveAndAHalfSeconds) {
  PlaceTarget(20, 10);
  StartLevel();
  input().Press(0, kAimPoint);
  host_.RunSeconds(12.3);
  EXPECT_FALSE(AnyArrowFired(*controller_));
  EXPECT_LT(handler_->fillImage->fillAmount(), 0.03f);
  host_.RunSeconds(0.3);
  EXPECT_TRUE(controller_->availableArrows[0]->isShot);
  // The timer is full again for the next draw.
  EXPECT_GT(handler_->currentTime, handler_->maxTime - 1);
}

// A finger still down when the draw timer let go draws nothing until it is lifted, and lifting
// it fires nothing: the arrow in flight is never pulled back to the bow and shot again.
TEST_F(ShotReleaseTest, FingerHeldThroughTheSelfReleaseIsIgnoredUntilLifted) {
  PlaceTarget(20, 10);
  StartLevel();
  CountReports();
  VadazizEvuvod::Arrow& arrow = *controller_->availableArrows[0];
  input().Press(0, kAimPoint);
  ASSERT_TRUE(host_.RunUntil([&] { return arrow.isShot; }, 13));

  float reached = arrow.transform().position().z;
  bool drawn = false;
  bool pulledBack = false;
  auto watch = [&](double seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
      host_.RunFrames(1);
      drawn = drawn || handler_->IsBowPulled || controller_->IsPulledMax();
      const float z = arrow.transform().position().z;
      pulledBack = pulledBack || (reports_ == 0 && z < reached - 0.01f);
      reached = std::max(reached, z);
    }
  };
  watch(1.0);  // still held: the bow stays undrawn
  input().Release(0);
  watch(3.0);
  EXPECT_FALSE(drawn);
  EXPECT_FALSE(pulledBack);
  EXPECT_EQ(reports_, 1);

  // Once lifted, the next touch draws and shoots as usual.
  Shoot();
  EXPECT_EQ(reports_, 2);
}

TEST_F(ShotReleaseTest, FingerSlidingOntoTheCloseAimControlAbandonsTheDraw) {
  PlaceTarget(20, 10);
  StartLevel();
  input().Press(0, kAimPoint);
  ASSERT_TRUE(host_.RunUntil([&] { return handler_->canShootArrow; }, 3));
  platform::GameObject& closeAim = *handler_->closeAimButton;
  ASSERT_TRUE(closeAim.activeSelf());
  const platform::Vec2 over = closeAim.GetComponent<platform::RectTransform>()->screenRect().center();
  input().MoveTo(0, over);
  input().Release(0);
  host_.RunFrames(5);
  EXPECT_FALSE(AnyArrowFired(*controller_));
  EXPECT_FALSE(closeAim.activeSelf());
  EXPECT_FALSE(handler_->IsBowPulled);
}

TEST_F(ShotReleaseTest, TouchStartingOnAControlDoesNotDraw) {
  StartLevel();
  platform::GameObject& button = controller_->rewardButton->gameObject();
  button.SetActive(true);
  const platform::Vec2 over = button.GetComponent<platform::RectTransform>()->screenRect().center();
  input().Press(0, over);
  host_.RunSeconds(1.5);
  EXPECT_FALSE(handler_->IsBowPulled);
  EXPECT_FALSE(controller_->IsPulledMax());
}

struct WalkCase {
  const char* name;
  bool fruitNear, fruitFar, target, wall;
  std::vector<int> points;  // OnArrowHitReward values, in order
  int hits, misses;
  float endDistance;  // along the line of sight from the eye; 50 is the end of the range
};

class RayWalkTest : public ClassicShotWorld, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(RayWalkTest, ShotPassesWhatTheWalkFoundInOrder) {
  const WalkCase& c = GetParam();
  if (c.fruitNear) PlaceBreakable(6, 2);
  if (c.fruitFar) PlaceBreakable(10, 3);
  if (c.target) PlaceTarget(20, 10);
  if (c.wall) PlaceWall(30);
  StartLevel();
  CountReports();
  VadazizEvuvod::Arrow& arrow = *controller_->availableArrows[0];
  std::vector<int> points;
  int hits = 0;
  int misses = 0;
  arrow.OnArrowHitReward.Subscribe([&](int value) { points.push_back(value); });
  arrow.OnArrowHit.Subscribe([&] { ++hits; });
  arrow.OnArrowMiss.Subscribe([&] { ++misses; });

  Shoot();
  host_.RunSeconds(1);
  EXPECT_EQ(points, c.points);
  EXPECT_EQ(hits, c.hits);
  EXPECT_EQ(misses, c.misses);
  EXPECT_EQ(handler_->detectedObjects.size(), c.points.size());
  EXPECT_NEAR(handler_->target.z, kEye.z + c.endDistance, 0.6f);
  EXPECT_NEAR(arrow.transform().position().z, kEye.z + c.endDistance, 0.6f);
  for (Breakables* fruit : world().FindObjectsOfType<Breakables>(true)) {
    EXPECT_TRUE(fruit->_collider && fruit->_collider->enabled() == false) << "a smashed fruit stays open";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Shots, RayWalkTest,
    ::testing::Values(WalkCase{"TwoFruitBeforeATarget", true, true, true, true, {2, 3, 10}, 1, 0, 20 - 0.15f},
                      WalkCase{"FruitBeforeAWall", true, false, false, true, {2}, 1, 0, 6 - 0.4f},
                      WalkCase{"TargetAlone", false, false, true, false, {10}, 1, 0, 20 - 0.15f},
                      WalkCase{"WallAlone", false, false, false, true, {}, 0, 1, 30 - 0.25f}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(ShotReleaseTest, ShotAtEmptySpaceEndsAtTheEndOfTheRange) {
  StartLevel();
  input().Press(0, kAimPoint);
  ASSERT_TRUE(host_.RunUntil([&] { return handler_->canShootArrow; }, 3));
  input().Release(0);
  host_.RunFrames(3);
  const Vec3 origin = handler_->ShootOrigin->transform().position();
  const Vec3 forward = handler_->ShootOrigin->transform().forward();
  EXPECT_NEAR(glm::distance(handler_->target, origin + forward * 50.0f), 0, 1e-3f);
  EXPECT_TRUE(handler_->detectedObjects.empty());
  EXPECT_FALSE(handler_->hit.collider);
}

}  // namespace
}  // namespace classic_shot
