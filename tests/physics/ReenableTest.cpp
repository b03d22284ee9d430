// Bodies and colliders switched off and on again, as pooled projectiles are: the simulation keeps
// their records while they are off, and on enable they must act on their settings of that moment.
#include <functional>

#include "PhysicsFixture.h"

namespace physics_test {
namespace {

using ReenableTest = PhysicsTest;

constexpr int kGhostLayer = 9;

TEST_F(ReenableTest, SettingsChangedWhileOffApplyWhenOnAgain) {
  struct Case {
    const char* name;
    std::function<void(Rigidbody&, SphereCollider&)> whileOff;
    Vec3 restsAt;  // y below the ground: fell through it
    int landings;  // collision enters with the ground, the first landing included
  };
  const Case cases[] = {
      {"unchanged", [](Rigidbody&, SphereCollider&) {}, {0, 0.25f, 0}, 2},
      {"kinematic", [](Rigidbody& body, SphereCollider&) { body.SetIsKinematic(true); }, {0, 3, 0}, 1},
      {"bigger", [](Rigidbody&, SphereCollider& ball) { ball.SetRadius(0.5f); }, {0, 0.5f, 0}, 2},
      {"moved",
       [](Rigidbody& body, SphereCollider&) {
         body.transform().SetPosition({4, 3, 0});
       },
       {4, 0.25f, 0},
       2},
      {"trigger", [](Rigidbody&, SphereCollider& ball) { ball.SetIsTrigger(true); }, {0, -2, 0}, 1},
      {"ignored layer",
       [](Rigidbody& body, SphereCollider&) { body.gameObject().SetLayer(kGhostLayer); },
       {0, -2, 0},
       1},
  };
  physics.IgnoreLayerCollision(0, kGhostLayer);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BoxCollider& ground = Ground();
    Rigidbody& body = Ball("ball", {0, 1, 0});
    auto& ball = *body.GetComponent<SphereCollider>();
    ContactLog& log = body.gameObject().AddComponent<ContactLog>();
    Run(60);
    ASSERT_EQ(log.collisionEnters.size(), 1u);

    body.gameObject().SetActive(false);
    Run(2);
    body.transform().SetPosition({0, 3, 0});
    c.whileOff(body, ball);
    body.gameObject().SetActive(true);
    Run(100);
    const Vec3 at = body.transform().position();
    if (c.restsAt.y < 0) {
      EXPECT_LT(at.y, c.restsAt.y);
    } else {
      EXPECT_NEAR(at.x, c.restsAt.x, 0.03f);
      EXPECT_NEAR(at.y, c.restsAt.y, 0.03f);
    }
    EXPECT_EQ(static_cast<int>(log.collisionEnters.size()), c.landings);
    world.Destroy(body.gameObject());
    world.Destroy(ground.gameObject());
    Run(1);
  }
}

TEST_F(ReenableTest, TriggerInsideAZoneEntersAgainAfterEachEnableWithoutStaleExits) {
  BoxCollider& zone = StaticBox("zone", {0, 0, 0}, {4, 4, 4});
  zone.SetIsTrigger(true);
  ContactLog& zoneLog = zone.gameObject().AddComponent<ContactLog>();
  // Arranged as a pooled projectile: a dynamic body whose only collider is a trigger.
  GameObject& arrow = Object("arrow", {0, 0, 0});
  arrow.AddComponent<SphereCollider>().SetRadius(0.05f);
  arrow.GetComponent<SphereCollider>()->SetIsTrigger(true);
  Rigidbody& body = arrow.AddComponent<Rigidbody>();
  body.SetUseGravity(false);
  Run(3);
  ASSERT_EQ(zoneLog.triggerEnters.size(), 1u);

  for (int round = 2; round <= 4; ++round) {
    arrow.SetActive(false);
    Run(2);
    arrow.SetActive(true);
    Run(2);
    EXPECT_EQ(static_cast<int>(zoneLog.triggerEnters.size()), round);
    EXPECT_TRUE(zoneLog.triggerExits.empty());
  }

  // Put back far away: no exit for the pair forgotten when it went off, and back inside it enters.
  arrow.SetActive(false);
  arrow.transform().SetPosition({10, 0, 0});
  arrow.SetActive(true);
  Run(3);
  EXPECT_EQ(zoneLog.triggerEnters.size(), 4u);
  EXPECT_TRUE(zoneLog.triggerExits.empty());
  body.SetPosition({0, 0, 0});
  Run(2);
  EXPECT_EQ(zoneLog.triggerEnters.size(), 5u);

  // The collider alone switched off and on, the body staying: the same.
  arrow.GetComponent<SphereCollider>()->SetEnabled(false);
  Run(2);
  arrow.GetComponent<SphereCollider>()->SetEnabled(true);
  Run(2);
  EXPECT_EQ(zoneLog.triggerEnters.size(), 6u);
  EXPECT_TRUE(zoneLog.triggerExits.empty());
}

TEST_F(ReenableTest, KinematicStateSurvivesTheRoundTripAndCanBeLeftAfterIt) {
  Ground();
  Rigidbody& body = Ball("ball", {0, 3, 0});
  body.SetIsKinematic(true);
  Run(5);
  body.gameObject().SetActive(false);
  Run(2);
  body.gameObject().SetActive(true);
  Run(50);
  EXPECT_TRUE(body.isKinematic());
  EXPECT_NEAR(body.transform().position().y, 3.0f, 1e-4f);
  // As a shot does it: dynamic again, thrown sideways.
  body.SetIsKinematic(false);
  body.SetVelocity({2, 0, 0});
  Run(100);
  EXPECT_NEAR(body.transform().position().y, 0.25f, 0.03f);
  EXPECT_GT(body.transform().position().x, 1.0f);
}

}  // namespace
}  // namespace physics_test
