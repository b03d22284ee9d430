// Ray casts, box sweeps and overlaps through layer masks and trigger settings.
#include "PhysicsFixture.h"

#include <array>

namespace physics_test {
namespace {

// Every query starts from the same row of boxes, so what differs between the checks is the ray,
// the mask or the trigger setting.
class QueryTest : public PhysicsTest {
 protected:
  static constexpr int kTargets = 8;
  static constexpr int kWalls = 9;

  // Three boxes in a row along +Z: a target (layer 8), a trigger, a wall (layer 9).
  void BuildRow() {
    // The near faces, which the distances below are measured to, lie 0.1 before the centres: 4.9,
    // 7.9 and 10.9. The zone keeps the default layer 0.
    StaticBox("target", {0, 0, 5}, {1, 1, 0.2f}, kTargets);
    StaticBox("zone", {0, 0, 8}, {2, 2, 0.2f}).SetIsTrigger(true);
    StaticBox("wall", {0, 0, 11}, {4, 4, 0.2f}, kWalls);
  }
};

TEST_F(QueryTest, RaycastReportsNearestHitWithPointNormalAndDistance) {
  BuildRow();
  RaycastHit hit;
  // The direction has length 2, yet the distance expected is 4.9 and not half of it: distances are
  // in world units whatever the length of the direction.
  ASSERT_TRUE(physics.Raycast({0, 0, 0}, {0, 0, 2}, hit));
  EXPECT_EQ(hit.collider->name(), "target");
  EXPECT_NEAR(hit.distance, 4.9f, 1e-3f);
  EXPECT_NEAR(hit.point.z, 4.9f, 1e-3f);
  EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
  EXPECT_EQ(hit.transform(), &hit.collider->transform());
  EXPECT_EQ(hit.rigidbody(), nullptr);
  // The limit of 4 ends the ray short of the face at 4.9.
  EXPECT_FALSE(physics.Raycast({0, 0, 0}, {0, 0, 1}, hit, 4.0f));
  EXPECT_FALSE(physics.Raycast({0, 0, 0}, {0, 0, -1}, hit));
}

TEST_F(QueryTest, LayerMasksAndTriggerInteractionChooseWhatRaysSee) {
  BuildRow();
  struct Case {
    LayerMask mask;
    QueryTriggerInteraction triggers;
    const char* expected;
  };
  // The masks with layer 0 and the walls leave out the target, so the trigger zone is the nearest
  // candidate; whether it counts then shows as "zone" or "wall". The last mask matches nothing in
  // the row.
  const Case cases[] = {
      {kDefaultRaycastLayers, QueryTriggerInteraction::UseGlobal, "target"},
      {LayerMask::Layer(kWalls), QueryTriggerInteraction::UseGlobal, "wall"},
      {LayerMask::Of({0, kWalls}), QueryTriggerInteraction::UseGlobal, "zone"},
      {LayerMask::Of({0, kWalls}), QueryTriggerInteraction::Ignore, "wall"},
      {LayerMask::Layer(5), QueryTriggerInteraction::Collide, nullptr},
  };
  for (const Case& c : cases) {
    RaycastHit hit;
    const bool found = physics.Raycast({0, 0, 0}, {0, 0, 1}, hit, Physics::kInfinity, c.mask, c.triggers);
    EXPECT_EQ(found, c.expected != nullptr);
    // On a wrong miss `hit` has no collider to read, and on a wrong hit there is no name to
    // compare with; the check above has already reported either case.
    if (found && c.expected) {
      EXPECT_EQ(hit.collider->name(), c.expected) << c.mask.value;
    }
  }
  // The same mask gave "zone" under UseGlobal in the table. With the global switch off, and no
  // trigger argument passed, the ray must go on to the wall.
  physics.SetQueriesHitTriggers(false);
  RaycastHit hit;
  ASSERT_TRUE(physics.Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, LayerMask::Of({0, kWalls})));
  EXPECT_EQ(hit.collider->name(), "wall");
}

TEST_F(QueryTest, RaycastAllIsSortedAndKeepsTheNearestWhenShortOfRoom) {
  BuildRow();
  // In the path of both rays below, but on a layer that the default mask leaves out, so it must
  // neither be counted nor take up room.
  StaticBox("ignored", {0, 0, 2}, {1, 1, 1}, layers::kIgnoreRaycast);
  std::array<RaycastHit, 8> hits;
  // Cast back from z = 20, against the order in which the boxes were made, so the sorting has to
  // come from distance.
  const int count = physics.RaycastAll({0, 0, 20}, {0, 0, -1}, hits);
  ASSERT_EQ(count, 3);
  EXPECT_EQ(hits[0].collider->name(), "wall");
  EXPECT_EQ(hits[1].collider->name(), "zone");
  EXPECT_EQ(hits[2].collider->name(), "target");
  EXPECT_LT(hits[0].distance, hits[1].distance);
  EXPECT_LT(hits[1].distance, hits[2].distance);

  // Room for two of the three boxes on the line: the wall, the farthest, is the one to be dropped.
  std::array<RaycastHit, 2> few;
  ASSERT_EQ(physics.RaycastAll({0, 0, 0}, {0, 0, 1}, few), 2);
  EXPECT_EQ(few[0].collider->name(), "target");
  EXPECT_EQ(few[1].collider->name(), "zone");
}

TEST_F(QueryTest, ADisabledColliderIsGoneForTheVeryNextRay) {
  BuildRow();
  RaycastHit hit;
  ASSERT_TRUE(physics.Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, kDefaultRaycastLayers, QueryTriggerInteraction::Ignore));
  // No frame runs between this and the next ray, so the change has to reach the queries at once.
  // Triggers are ignored in both casts, which leaves the wall as the next thing behind the target.
  hit.collider->SetEnabled(false);
  ASSERT_TRUE(physics.Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, kDefaultRaycastLayers, QueryTriggerInteraction::Ignore));
  EXPECT_EQ(hit.collider->name(), "wall");
}

TEST_F(QueryTest, RaysSeeCollidersCreatedAndMovedThisFrame) {
  BoxCollider& box = StaticBox("box", {0, 0, 5}, {1, 1, 1});
  RaycastHit hit;
  // Cast before any frame has run: a new collider is visible straight away.
  EXPECT_TRUE(physics.Raycast({0, 0, 0}, {0, 0, 1}, hit));
  Run(1);
  box.transform().SetPosition({3, 0, 5});
  Run(1);
  // The old place must be empty as well as the new one filled, or a stale copy of the box would go
  // unnoticed.
  EXPECT_FALSE(physics.Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_TRUE(physics.Raycast({3, 0, 0}, {0, 0, 1}, hit));
}

TEST_F(QueryTest, RaysHitTheRightChildOfACompoundBody) {
  GameObject& root = Object("body", {0, 0, 0});
  // One body for two child colliders. A hit has to name the child that was struck, while its
  // rigidbody is the root's for either.
  root.AddComponent<Rigidbody>().SetIsKinematic(true);
  GameObject& head = world.CreateGameObject("head", &root.transform());
  head.transform().SetLocalPosition({0, 2, 0});
  head.SetLayer(kTargets);
  head.AddComponent<SphereCollider>();
  GameObject& chest = world.CreateGameObject("chest", &root.transform());
  chest.AddComponent<BoxCollider>();
  RaycastHit hit;
  ASSERT_TRUE(physics.Raycast({0, 2, -5}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider->name(), "head");
  EXPECT_EQ(hit.rigidbody(), root.GetComponent<Rigidbody>());
  ASSERT_TRUE(physics.Raycast({0, 0, -5}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider->name(), "chest");
  // Layers are the children's own, not the body's.
  EXPECT_FALSE(physics.Raycast({0, 0, -5}, {0, 0, 1}, hit, 100, LayerMask::Layer(kTargets)));
  EXPECT_TRUE(physics.Raycast({0, 2, -5}, {0, 0, 1}, hit, 100, LayerMask::Layer(kTargets)));
}

TEST_F(QueryTest, BoxSweepsHitAndMiss) {
  BuildRow();
  RaycastHit hit;
  // The second argument is half the box's edge, so its front face starts at z = 0.25 and meets the
  // target after 4.9 - 0.25 = 4.65, the distance expected below.
  ASSERT_TRUE(physics.BoxCast({0, 0, 0}, Vec3(0.25f), {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider->name(), "target");
  EXPECT_NEAR(hit.distance, 4.65f, 0.02f);
  EXPECT_NEAR(hit.normal.z, -1.0f, 1e-2f);
  // A ray beside the target misses it; the box reaches it with its edge.
  ASSERT_TRUE(physics.BoxCast({0.7f, 0, 0}, Vec3(0.25f), {0, 0, 1}, hit, math::Identity(), 100, kDefaultRaycastLayers,
                              QueryTriggerInteraction::Ignore));
  // The box covers x 0.45 to 0.95 and the target ends at 0.5, an overlap of 0.05.
  EXPECT_EQ(hit.collider->name(), "target");
  // Turned by 45 degrees the box reaches further out.
  EXPECT_FALSE(physics.BoxCast({0.8f, 0, 0}, Vec3(0.25f), {0, 0, 1}, hit, math::Identity(), 6));
  // Unturned, the box begins at x = 0.55 and misses the target's edge at 0.5. Turned, its corner
  // reaches 0.25 * sqrt(2), about 0.354, from the centre, so to x = 0.446. The limit of 6 keeps
  // both sweeps short of the zone, which is wide enough to be hit by either.
  EXPECT_TRUE(physics.BoxCast({0.8f, 0, 0}, Vec3(0.25f), {0, 0, 1}, hit, math::Euler(0, 45, 0), 6));
  EXPECT_FALSE(physics.BoxCast({0, 0, 0}, Vec3(0.25f), {0, 0, 1}, hit, math::Identity(), 4));
  EXPECT_FALSE(physics.BoxCast({0, 0, 0}, Vec3(0.25f), {0, 1, 0}, hit));
  ASSERT_TRUE(physics.BoxCast({0, 0, 0}, Vec3(0.25f), {0, 0, 1}, hit, math::Identity(), 100, LayerMask::Layer(kWalls)));
  EXPECT_EQ(hit.collider->name(), "wall");
}

TEST_F(QueryTest, SphereCastAndOverlapSphere) {
  BuildRow();
  // A dynamic ball, but no frame runs in this test, so it stays at its starting height for all the
  // queries.
  Ball("ball", {3, 0, 5}, 0.5f);
  RaycastHit hit;
  ASSERT_TRUE(physics.SphereCast({3, 0, 0}, 0.5f, {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider->name(), "ball");
  // Distance is the travel of the sphere's centre, 5 - 0.5 - 0.5 = 4, while the point lies on the
  // ball's surface, at z = 4.5.
  EXPECT_NEAR(hit.distance, 4.0f, 0.02f);
  EXPECT_NEAR(hit.point.z, 4.5f, 0.02f);

  std::array<Collider*, 4> found{};
  // Midway between the two: the target's side at x = 0.5 and the ball's at 2.5 are each 1 m away,
  // within the radius of 1.2. The zone, 2.9 m further along Z, is not.
  const int count = physics.OverlapSphere({1.5f, 0, 5}, 1.2f, found);
  ASSERT_EQ(count, 2);
  std::vector<std::string> names{found[0]->name(), found[1]->name()};
  // Sorted because the test does not rely on the order in which overlaps are returned.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"ball", "target"}));
  EXPECT_EQ(physics.OverlapSphere({1.5f, 0, 5}, 1.2f, found, LayerMask::Layer(kTargets)), 1);
  EXPECT_EQ(physics.OverlapSphere({0, 10, 0}, 1, found), 0);
}

}  // namespace
}  // namespace physics_test
