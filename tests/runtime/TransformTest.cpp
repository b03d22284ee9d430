// The transform hierarchy and the rotation helpers it is built on: world and local poses,
// reparenting with and without keeping the world pose, look rotations, Euler angles, and point
// and direction conversions.
#include <gtest/gtest.h>

#include <sstream>

#include "platform/math/Math.h"
#include "platform/runtime/World.h"

using namespace platform;

namespace {

std::string Show(const Vec3& v) {
  std::ostringstream s;
  s << "(" << v.x << ", " << v.y << ", " << v.z << ")";
  return s.str();
}

::testing::AssertionResult Near(const Vec3& actual, const Vec3& expected, float tolerance = 1e-4f) {
  // The tolerance bounds the straight distance between the points, not each axis. A NaN component
  // also fails, because the comparison is then false.
  if (glm::length(actual - expected) <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << Show(actual) << " is not " << Show(expected);
}

::testing::AssertionResult Near(const Quat& actual, const Quat& expected, float degrees = 0.01f) {
  const float angle = math::Angle(actual, expected);
  if (angle <= degrees) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "rotations differ by " << angle << " degrees";
}

struct TransformTest : ::testing::Test {
  World world;
  // With no parent the object is a root. All objects live in the fixture's world, which is new for
  // each test but not for each loop pass inside one.
  Transform& Make(const char* name, Transform* parent = nullptr) {
    return world.CreateGameObject(name, parent).transform();
  }
  // A parent that moves, turns and stretches whatever it holds.
  Transform& Pivot() {
    // A local point is doubled, turned a quarter right, then moved: (0, 0, 1) becomes (0, 0, 2),
    // then (2, 0, 0), and ends at (3, 2, 3). Each call makes another pivot.
    Transform& t = Make("pivot");
    t.SetLocalPosition({1, 2, 3});
    t.SetLocalRotation(math::Euler(0, 90, 0));
    t.SetLocalScale({2, 2, 2});
    return t;
  }
};

TEST(Rotation, EulerTurnsAboutZThenXThenYWithPositiveYawToTheRight) {
  // These three lines fix the sign of each axis: positive yaw turns right, positive pitch looks
  // down, and positive roll lifts the right side.
  EXPECT_TRUE(Near(math::Euler(0, 90, 0) * math::Forward(), math::Right()));
  EXPECT_TRUE(Near(math::Euler(90, 0, 0) * math::Forward(), -math::Up()));
  EXPECT_TRUE(Near(math::Euler(0, 0, 90) * math::Right(), math::Up()));
  // A quaternion product applies its rightmost factor first, so this rolls 50 about Z, pitches 30
  // about X, then yaws 40 about Y, while Euler takes them in x, y, z order.
  const Quat composed =
      math::AngleAxis(40, math::Up()) * math::AngleAxis(30, math::Right()) * math::AngleAxis(50, math::Forward());
  EXPECT_TRUE(Near(math::Euler(30, 40, 50), composed));
  EXPECT_TRUE(Near(math::Euler(0, 0, 0), math::Identity()));
}

TEST(Rotation, EulerAnglesTurnBackIntoTheSameRotation) {
  // Mixes ordinary angles with negative ones, full turns and pitches at or very near 90 degrees,
  // where yaw and roll turn about the same axis and many triples give one rotation.
  const Vec3 cases[] = {{30, 45, 60},        {0, 180, 0},        {-10, 350, 720},     {89.8f, 20, 10}, {90, 30, 0},
                        {-90, 30, 0},        {-89.9f, 0, 5},     {270, 10, 10},       {179, 1, 359},   {0.001f, 0, 0},
                        {89.999f, 120, 250}, {90.0002f, 37, 80}, {-89.9995f, 300, 41}};
  for (const Vec3& degrees : cases) {
    SCOPED_TRACE(Show(degrees));
    const Quat rotation = math::Euler(degrees);
    const Vec3 angles = math::EulerAngles(rotation);
    // Rotations are compared rather than angles, since different triples can mean the same turn:
    // (179, 1, 359) equals (1, 181, 179).
    EXPECT_TRUE(Near(math::Euler(angles), rotation, 0.001f));
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(angles[i], 0.0f);
      // The upper bound is strict. Adding 360 to a tiny negative angle can round to exactly 360 in
      // a float, which must come back as 0 instead.
      EXPECT_LT(angles[i], 360.0f);
    }
  }
}

TEST(Rotation, EulerAnglesReadBackTheAnglesAwayFromTheVertical) {
  // Pitch within (-90, 90): the angles themselves come back, each in [0, 360).
  const struct {
    // Readings are wrapped by whole turns: a pitch of -89.5 reads as 270.5, and a yaw of 370 reads
    // as 10.
    Vec3 given, read;
  } cases[] = {{{30, 45, 60}, {30, 45, 60}},
               {{-30, -45, -60}, {330, 315, 300}},
               {{89.8f, 20, 10}, {89.8f, 20, 10}},
               {{-89.5f, 200, 0}, {270.5f, 200, 0}},
               {{10, 370, 0}, {10, 10, 0}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(Show(c.given));
    // The angles are compared as plain numbers, so 359.999 would not pass for 0.
    EXPECT_TRUE(Near(math::EulerAngles(math::Euler(c.given)), c.read, 0.01f));
  }
}

TEST(Rotation, LookRotationPointsForwardAndKeepsUpUp) {
  // The direction is not unit length, so the helper has to cope with any scale. Equal x and z give
  // the yaw of 45 tested below.
  const Quat look = math::LookRotation({1, 0, 1});
  EXPECT_TRUE(Near(look * math::Forward(), glm::normalize(Vec3(1, 0, 1))));
  EXPECT_TRUE(Near(look * math::Up(), math::Up()));
  EXPECT_NEAR(math::EulerAngles(look).y, 45, 1e-3);

  const Quat tilted = math::LookRotation({0, 1, 1});
  EXPECT_TRUE(Near(tilted * math::Forward(), glm::normalize(Vec3(0, 1, 1))));
  // A pitched view cannot keep up vertical. Here it leans back to about (0, 0.71, -0.71), so only
  // its sign is tested.
  EXPECT_GT((tilted * math::Up()).y, 0);
  EXPECT_NEAR(math::EulerAngles(tilted).x, 315, 1e-3);  // looking up is a negative pitch
}

TEST(Rotation, LookRotationAlongUpStaysWellFormed) {
  // Straight up and straight down are parallel to the default up, so a cross product of the two is
  // zero and gives no right axis. The result must then keep world right.
  for (const Vec3& forward : {math::Up(), -math::Up()}) {
    const Quat look = math::LookRotation(forward);
    EXPECT_TRUE(Near(look * math::Forward(), forward));
    EXPECT_TRUE(Near(look * math::Right(), math::Right()));
  }
  // A zero direction has no length to divide by; it gives the identity rather than NaNs.
  EXPECT_TRUE(Near(math::LookRotation({0, 0, 0}), math::Identity()));
}

TEST_F(TransformTest, ChildrenComposeTheirParentsPose) {
  Transform& pivot = Pivot();
  Transform& child = Make("child", &pivot);
  child.SetLocalPosition({1, 0, 0});
  child.SetLocalRotation(math::Euler(0, 0, 90));
  child.SetLocalScale({1, 3, 1});

  EXPECT_TRUE(Near(child.position(), {1, 2, 1}));  // +X turned a quarter right is -Z, doubled
  EXPECT_TRUE(Near(child.rotation(), math::Euler(0, 90, 0) * math::Euler(0, 0, 90)));
  // The pivot's even scale multiplies the child's axis by axis: 2 * 1, 2 * 3, 2 * 1.
  EXPECT_TRUE(Near(child.lossyScale(), {2, 6, 2}));
  EXPECT_TRUE(Near(child.forward(), child.rotation() * math::Forward()));

  // The world position is stored as a local one by undoing the pivot: minus (1, 2, 3) gives (4, 3,
  // 2), turned back (-2, 3, 4), halved (-1, 1.5, 2).
  child.SetPosition({5, 5, 5});
  EXPECT_TRUE(Near(child.position(), {5, 5, 5}));
  EXPECT_TRUE(Near(child.localPosition(), pivot.InverseTransformPoint({5, 5, 5})));
  child.SetRotation(math::Euler(10, 20, 30));
  EXPECT_TRUE(Near(child.rotation(), math::Euler(10, 20, 30)));
  EXPECT_TRUE(Near(child.eulerAngles(), {10, 20, 30}, 1e-3f));
}

TEST_F(TransformTest, SetParentKeepsTheWorldPoseOrTheLocalPose) {
  for (const bool worldPositionStays : {true, false}) {
    SCOPED_TRACE(worldPositionStays ? "world pose stays" : "local pose stays");
    Transform& pivot = Pivot();
    Transform& item = Make("item");
    item.SetLocalPosition({4, 0, -1});
    item.SetLocalRotation(math::Euler(0, 30, 0));
    item.SetLocalScale({4, 4, 4});
    // The item is still a root, so these are both its world and its local pose, and each branch
    // below can compare with them.
    const Vec3 position = item.position();
    const Quat rotation = item.rotation();

    item.SetParent(&pivot, worldPositionStays);
    ASSERT_EQ(item.parent(), &pivot);
    EXPECT_EQ(pivot.childCount(), 1);
    if (worldPositionStays) {
      EXPECT_TRUE(Near(item.position(), position));
      EXPECT_TRUE(Near(item.rotation(), rotation));
      // Under a pivot of scale 2 the local scale has to drop from 4 to 2 for the world scale to
      // stay.
      EXPECT_TRUE(Near(item.lossyScale(), {4, 4, 4}));
    } else {
      EXPECT_TRUE(Near(item.localPosition(), position));
      EXPECT_TRUE(Near(item.localRotation(), rotation));
      // The unchanged local (4, 0, -1) now lands at (-1, 2, -5): doubled (8, 0, -2), turned (-2,
      // 0, -8), then moved by (1, 2, 3).
      EXPECT_TRUE(Near(item.position(), pivot.TransformPoint(position)));
    }

    item.SetParent(nullptr, true);
    EXPECT_EQ(item.parent(), nullptr);
    EXPECT_TRUE(Near(item.position(), worldPositionStays ? position : pivot.TransformPoint(position)));
  }
}

TEST_F(TransformTest, SetParentRefusesCyclesAndMovesToTheParentsScene) {
  Transform& a = Make("a");
  Transform& b = Make("b", &a);
  // Since a already holds b, this would close a loop. The call is ignored without an exception and
  // both links stay as they were.
  a.SetParent(&b);
  EXPECT_EQ(a.parent(), nullptr);
  EXPECT_EQ(b.parent(), &a);

  GameObject& kept = world.CreateGameObject("kept");
  world.DontDestroyOnLoad(kept);
  a.SetParent(&kept.transform());
  // Only a was reparented, yet b is checked: the scene change has to reach the whole subtree.
  EXPECT_EQ(b.gameObject().scene(), kept.scene());
  EXPECT_TRUE(b.IsChildOf(kept.transform()));
  EXPECT_EQ(&b.root(), &kept.transform());
}

TEST_F(TransformTest, LookAtTurnsForwardTowardsTheTargetUnderAnyParent) {
  Transform& pivot = Pivot();
  Transform& eye = Make("eye", &pivot);
  eye.SetLocalPosition({0, 0, 1});
  Transform& target = Make("target");
  target.SetPosition({10, 7, -3});
  // The eye stands at (3, 2, 3) in the world, so it must face along (7, 5, -6). The pivot's
  // quarter turn has to be taken out of the stored local rotation.
  eye.LookAt(target);
  EXPECT_TRUE(Near(eye.forward(), glm::normalize(target.position() - eye.position())));
  EXPECT_GT(eye.up().y, 0);

  // LookRotation turns a zero direction into the identity, so LookAt must not apply that result
  // here.
  const Quat before = eye.rotation();
  eye.LookAt(eye.position());  // no direction: leaves the rotation alone
  EXPECT_TRUE(Near(eye.rotation(), before));
}

TEST_F(TransformTest, PointsAndDirectionsConvertBothWays) {
  Transform& pivot = Pivot();
  Transform& arm = Make("arm", &pivot);
  arm.SetLocalPosition({0, 1, 0});
  arm.SetLocalRotation(math::Euler(25, -40, 10));
  // An uneven scale above the turned hand causes shear, which one position, rotation and scale
  // cannot hold. Points have to pass through each parent or the full matrix.
  arm.SetLocalScale({1, 0.5f, 3});
  Transform& hand = Make("hand", &arm);
  hand.SetLocalPosition({0.3f, -2, 1});
  hand.SetLocalRotation(math::Euler(0, 0, 45));

  const Vec3 local(1.5f, -0.25f, 2);
  const Vec3 inWorld = hand.TransformPoint(local);
  EXPECT_TRUE(Near(inWorld, Vec3(hand.localToWorldMatrix() * Vec4(local, 1))));
  EXPECT_TRUE(Near(hand.InverseTransformPoint(inWorld), local));
  // Inverting the matrix gathers more rounding error, hence the wider tolerance.
  EXPECT_TRUE(Near(Vec3(hand.worldToLocalMatrix() * Vec4(inWorld, 1)), local, 1e-3f));
  EXPECT_TRUE(Near(hand.TransformPoint({0, 0, 0}), hand.position()));

  // Directions are only rotated: despite the scales above, the result equals the unit forward
  // vector.
  const Vec3 direction = hand.TransformDirection({0, 0, 1});
  EXPECT_TRUE(Near(direction, hand.forward()));
  EXPECT_TRUE(Near(hand.InverseTransformDirection(direction), {0, 0, 1}));
}

TEST_F(TransformTest, TranslateRotateAndRotateAround) {
  Transform& t = Make("t");
  t.SetRotation(math::Euler(0, 90, 0));
  t.Translate({0, 0, 1});  // along its own forward, which is world +X
  EXPECT_TRUE(Near(t.position(), {1, 0, 0}));
  // The flag selects world axes. Along its own axes the object would have gone to (2, 0, 0).
  t.Translate({0, 0, 1}, true);
  EXPECT_TRUE(Near(t.position(), {1, 0, 1}));

  t.Rotate({0, 90, 0});
  EXPECT_TRUE(Near(t.forward(), -math::Forward()));
  t.Rotate({90, 0, 0}, true);  // world X turns world -Z towards +Y
  EXPECT_TRUE(Near(t.forward(), math::Up()));

  Transform& orbiter = Make("orbiter");
  orbiter.SetPosition({2, 0, 0});
  // The offset from the centre, (1, 0, 0), turns to (0, 0, -1), giving (1, 0, -1). The object's
  // own rotation turns along with it.
  orbiter.RotateAround({1, 0, 0}, math::Up(), 90);
  EXPECT_TRUE(Near(orbiter.position(), {1, 0, -1}));
  EXPECT_TRUE(Near(orbiter.forward(), math::Right()));
}

TEST_F(TransformTest, SiblingsAndSearch) {
  Transform& root = Make("root");
  Transform& a = Make("a", &root);
  Transform& b = Make("b", &root);
  Transform& deep = Make("deep", &a);
  // Moving b to the front pushes a from index 0 to 1.
  b.SetSiblingIndex(0);
  EXPECT_EQ(&root.GetChild(0), &b);
  EXPECT_EQ(a.GetSiblingIndex(), 1);
  // The match is a grandchild, so the search goes below the direct children.
  EXPECT_EQ(root.Find("deep"), &deep);
  EXPECT_EQ(root.Find("nowhere"), nullptr);
  EXPECT_EQ(&deep.root(), &root);
}

}  // namespace
