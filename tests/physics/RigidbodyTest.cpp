// Rigid bodies under gravity, forces and kinematic control, on the real Bullet world.
#include "PhysicsFixture.h"

namespace physics_test {
namespace {

using RigidbodyTest = PhysicsTest;

// A drop of 2.5 m takes about 0.7 s, so the 3 s of this run leave the ball time to settle. It
// rests with its centre one radius, 0.5, above the ground's top at y = 0.
TEST_F(RigidbodyTest, FallingBodyComesToRestOnStaticBox) {
  Ground();
  Rigidbody& ball = Ball("ball", {0, 3, 0}, 0.5f);
  Run(150);
  EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.03f);
  EXPECT_NEAR(ball.transform().position().x, 0.0f, 1e-3f);
  EXPECT_LT(glm::length(ball.velocity()), 0.05f);
}

TEST_F(RigidbodyTest, FreeFallFollowsGravityAndTimeScaleSlowsIt) {
  Rigidbody& ball = Ball("ball", {0, 100, 0});
  Run(50);  // one second of game time
  // Stepping updates speed before position, so it overshoots the formula a little: 50 steps of
  // 0.02 s give 9.81 * 0.0004 * 1275 = 5.0 m against 4.905 m. The tolerance of 0.3 covers that.
  const float fallen = 100 - ball.transform().position().y;
  EXPECT_NEAR(fallen, 0.5f * 9.81f, 0.3f);

  Rigidbody& slow = Ball("slow", {10, 100, 0});
  world.time().timeScale = 0.5f;
  Run(50);  // one real second is half a second of game time
  // Half the time means a quarter of the distance, about 1.23 m, but half the speed, about 4.9
  // m/s.
  EXPECT_NEAR(100 - slow.transform().position().y, 0.5f * 9.81f * 0.25f, 0.15f);
  EXPECT_NEAR(slow.velocity().y, -9.81f * 0.5f, 0.2f);
}

TEST_F(RigidbodyTest, GravityCanBeChangedOrIgnored) {
  EXPECT_EQ(physics.gravity(), Vec3(0, -9.81f, 0));
  Rigidbody& floating = Ball("floating", {0, 10, 0});
  floating.SetUseGravity(false);
  Rigidbody& sideways = Ball("sideways", {5, 10, 0});
  // Both balls exist before gravity changes, so the new vector has to reach bodies already in the
  // world. One second at 2 m/s² gives the expected speed of 2 along x.
  physics.SetGravity({2, 0, 0});
  Run(50);
  EXPECT_NEAR(floating.transform().position().y, 10.0f, 1e-4f);
  EXPECT_NEAR(sideways.velocity().x, 2.0f, 0.05f);
  EXPECT_NEAR(sideways.transform().position().y, 10.0f, 1e-4f);
}

TEST_F(RigidbodyTest, ForceModesChangeVelocityByMassAsTheySay) {
  physics.SetGravity({0, 0, 0});
  // The impulse modes act at once and the other two over one step of 0.02 s; Impulse and Force are
  // also divided by the mass. The four speeds are 2, 4, 0.04 and 0.08, far enough apart for the
  // tolerance of 1e-3 to tell the modes from each other.
  struct Case {
    ForceMode mode;
    float expectedSpeed;  // of a 2 kg body after one step with (4, 0, 0)
  };
  const Case cases[] = {{ForceMode::Impulse, 2.0f},
                        {ForceMode::VelocityChange, 4.0f},
                        {ForceMode::Force, 4.0f / 2.0f * kFrame},
                        {ForceMode::Acceleration, 4.0f * kFrame}};
  float z = 0;
  for (const Case& c : cases) {
    // Bodies of earlier cases stay in the world, so each new one is placed 5 further along z,
    // clear of the others.
    Rigidbody& body = Ball("body", {0, 0, z += 5});
    body.SetMass(2);
    // Drag would take a part of the speed within the measured step.
    body.SetDrag(0);
    body.AddForce({4, 0, 0}, c.mode);
    Run(1);
    EXPECT_NEAR(body.velocity().x, c.expectedSpeed, 1e-3f) << int(c.mode);
  }
}

TEST_F(RigidbodyTest, ForceAtAnOffsetAlsoSpins) {
  physics.SetGravity({0, 0, 0});
  Rigidbody& body = Ball("body", {0, 0, 0}, 0.5f);
  // The lever arm (0, 0.5, 0) crossed with the impulse (0, 0, 1) gives an angular impulse of (0.5,
  // 0, 0). The offset must not weaken the push itself: z speed is still impulse over mass, 1 for a
  // body of mass 1.
  body.AddForceAtPosition({0, 0, 1}, {0, 0.5f, 0}, ForceMode::Impulse);
  Run(1);
  EXPECT_GT(glm::length(body.angularVelocity()), 0.1f);
  EXPECT_NEAR(body.velocity().z, 1.0f, 1e-3f);
}

TEST_F(RigidbodyTest, ExplosionPushesAwayWithFalloffAndUpwardsModifierLifts) {
  physics.SetGravity({0, 0, 0});
  Rigidbody& near = Ball("near", {2, 0, 0});
  Rigidbody& far = Ball("far", {6, 0, 0});
  Rigidbody& outside = Ball("outside", {-20, 0, 0});
  // The balls are 2, 6 and 20 away from a blast of radius 10. The last is out of reach and must
  // keep a velocity of exactly zero, not just a small one.
  for (Rigidbody* body : {&near, &far, &outside}) body->AddExplosionForce(10, {0, 0, 0}, 10, 0, ForceMode::Impulse);
  Run(1);
  EXPECT_GT(near.velocity().x, far.velocity().x);
  EXPECT_GT(far.velocity().x, 0.0f);
  EXPECT_NEAR(near.velocity().y, 0.0f, 1e-3f);
  EXPECT_EQ(outside.velocity(), Vec3(0));

  Rigidbody& lifted = Ball("lifted", {0, 0, 2});
  // The ball is level with the blast centre, as the earlier ones were without gaining height, so
  // its upward speed can come only from the modifier of 2.
  lifted.AddExplosionForce(10, {0, 0, 0}, 10, 2, ForceMode::Impulse);
  Run(1);
  EXPECT_GT(lifted.velocity().y, 1.0f);
  EXPECT_GT(lifted.velocity().z, 0.0f);
}

TEST_F(RigidbodyTest, KinematicBodyFollowsItsTransformAndPushesDynamicOnes) {
  physics.SetGravity({0, 0, 0});
  GameObject& pusher = Object("pusher", {0, 0, 0});
  pusher.AddComponent<BoxCollider>();
  Rigidbody& kinematic = pusher.AddComponent<Rigidbody>();
  kinematic.SetIsKinematic(true);
  Rigidbody& ball = Ball("ball", {1.2f, 0, 0});
  for (int i = 0; i < 30; ++i) {
    // Each step moves the unit cube 0.05, which is 2.5 m/s. Its face starts at 0.5 and the ball's
    // near side at 0.95, so they meet after about nine steps and the rest of the way is pushing.
    pusher.transform().Translate({0.05f, 0, 0}, true);
    Run(1);
  }
  EXPECT_NEAR(pusher.transform().position().x, 1.5f, 1e-5f);  // not pushed back, no gravity
  EXPECT_GT(ball.transform().position().x, 1.9f);
  EXPECT_GT(ball.velocity().x, 0.0f);
}

TEST_F(RigidbodyTest, KinematicSwitchFreezesAndReleasesTheBody) {
  Rigidbody& ball = Ball("ball", {0, 10, 0});
  Run(10);
  // The ball is falling at about 2 m/s here. The switch has to drop that motion, as the position
  // is compared exactly after 20 more steps.
  ball.SetIsKinematic(true);
  const Vec3 held = ball.transform().position();
  Run(20);
  EXPECT_EQ(ball.transform().position(), held);
  ball.transform().SetPosition({3, 20, 0});  // moved as animation would
  // One step while still kinematic lets the physics body take up the new position before it is
  // released.
  Run(1);
  ball.SetIsKinematic(false);
  // Neither the earlier fall nor the jump of 10 m within one step may turn into speed on release.
  // The 0.5 s that follow are then a fall from rest of about 1.23 m, down to y = 18.77.
  EXPECT_EQ(ball.velocity(), Vec3(0));
  Run(25);
  EXPECT_NEAR(ball.transform().position().x, 3.0f, 1e-4f);
  EXPECT_NEAR(ball.transform().position().y, 20 - 0.5f * 9.81f * 0.25f, 0.2f);
}

TEST_F(RigidbodyTest, TeleportingADynamicBodyThroughItsTransform) {
  Rigidbody& ball = Ball("ball", {0, 10, 0});
  Run(5);
  ball.transform().SetPosition({5, 50, 5});
  // Five steps have built up about 1 m/s. Without this reset the next step would move the ball
  // over 0.02 m and miss the tolerance of 0.01; from rest it drops about 0.004 m.
  ball.SetVelocity({0, 0, 0});
  Run(1);
  EXPECT_NEAR(ball.transform().position().x, 5.0f, 1e-4f);
  EXPECT_NEAR(ball.transform().position().y, 50.0f, 0.01f);
}

TEST_F(RigidbodyTest, FrozenAxesDoNotMove) {
  Rigidbody& ball = Ball("ball", {0, 10, 0});
  ball.SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
  // X is left free: 1 m/s for 0.4 s is 0.4 m, and the bound of 0.3 leaves room for drag. The ball
  // touches nothing, so only the constraints can hold back its fall and the spin from the torque.
  ball.AddForce({1, 0, 0}, ForceMode::VelocityChange);
  ball.AddTorque({0, 5, 0}, ForceMode::VelocityChange);
  Run(20);
  EXPECT_NEAR(ball.transform().position().y, 10.0f, 1e-4f);
  EXPECT_GT(ball.transform().position().x, 0.3f);
  EXPECT_LT(glm::length(ball.angularVelocity()), 1e-4f);
}

TEST_F(RigidbodyTest, ChildCollidersFormOneCompoundBody) {
  Ground();
  GameObject& root = Object("dumbbell", {0, 2, 0});
  for (float x : {-1.0f, 1.0f}) {
    GameObject& end = world.CreateGameObject("end", &root.transform());
    end.transform().SetLocalPosition({x, 0, 0});
    end.AddComponent<SphereCollider>().SetRadius(0.3f);
  }
  // The root has no collider of its own, so the body must gather those its children already have.
  // Both spheres then rest on the ground at their radius of 0.3, and the root between them at the
  // same height.
  Rigidbody& body = root.AddComponent<Rigidbody>();  // added after its colliders on purpose
  Run(100);
  EXPECT_NEAR(root.transform().position().y, 0.3f, 0.03f);
  EXPECT_NEAR(body.worldCenterOfMass().x, root.transform().position().x, 1e-3f);
  const Vec3 inertia = body.inertiaTensor();
  // Two solid spheres of total mass m, 1 m out on each side, have 0.4 * 0.09 * m = 0.036 m about x
  // but 1.036 m about y. A factor of 5 is therefore a loose bound.
  EXPECT_GT(inertia.y, 5 * inertia.x);  // mass far out along x
}

TEST_F(RigidbodyTest, InertiaFollowsColliderChangesOnReset) {
  GameObject& o = Object("rod", {0, 0, 0});
  BoxCollider& box = o.AddComponent<BoxCollider>();
  Rigidbody& body = o.AddComponent<Rigidbody>();
  const Vec3 before = body.inertiaTensor();
  box.SetSize({4, 1, 1});
  // A box has inertia m / 12 * (x² + z²) about y, so growing x from 1 to 4 takes it from 2/12 to
  // 17/12 of the mass, 8.5 times as much. About x only the y and z sizes count, and those are
  // unchanged.
  body.ResetInertiaTensor();
  EXPECT_GT(body.inertiaTensor().y, 3 * before.y);
  EXPECT_NEAR(body.inertiaTensor().x, before.x, 1e-4f);
}

TEST_F(RigidbodyTest, ContinuousBodyDoesNotTunnelThroughThinWall) {
  physics.SetGravity({0, 0, 0});
  StaticBox("wall", {0, 0, 5}, {10, 10, 0.05f});
  Rigidbody& bullet = Ball("bullet", {0, 0, 0}, 0.05f);
  bullet.SetCollisionDetectionMode(CollisionDetectionMode::Continuous);
  // At 200 m/s the bullet covers 4 m per step: it would be at z = 4 and then at 8, never
  // overlapping the thin wall at 5 at the end of a step.
  bullet.SetVelocity({0, 0, 200});
  Run(10);
  EXPECT_LT(bullet.transform().position().z, 5.0f);
}

TEST_F(RigidbodyTest, DestroyingBodiesMidSimulationLeavesTheRestRunning) {
  Ground();
  // With radius 0.25 the two balls start as a resting stack. Taking the lower one away must let
  // the upper one drop 0.5 to the ground.
  Rigidbody& doomed = Ball("doomed", {0, 0.25f, 0});
  Rigidbody& stacked = Ball("stacked", {0, 0.75f, 0});
  Rigidbody& other = Ball("other", {3, 2, 0});
  Run(10);
  world.Destroy(doomed.gameObject());
  Run(60);
  EXPECT_NEAR(stacked.transform().position().y, 0.25f, 0.03f);
  EXPECT_NEAR(other.transform().position().y, 0.25f, 0.03f);
  // The object is fetched first because the reference to the component must not be used once it is
  // destroyed.
  GameObject& otherObject = other.gameObject();
  world.Destroy(other);  // the component only: its collider stays as static geometry
  Run(2);
  EXPECT_EQ(otherObject.GetComponent<Rigidbody>(), nullptr);
  RaycastHit hit;
  // The ground lies below this ray too, so a hit alone proves little; the name shows that the
  // ball's collider is still there.
  EXPECT_TRUE(physics.Raycast({3, 5, 0}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.collider->name(), "other");
}

TEST_F(RigidbodyTest, DisabledColliderAndInactiveObjectLeaveTheSimulation) {
  Ground();
  BoxCollider& floor = StaticBox("floor", {0, 5, 0}, {4, 0.2f, 4});
  Rigidbody& ball = Ball("ball", {0, 6, 0});
  Run(40);
  EXPECT_GT(ball.transform().position().y, 5.0f);
  // The drop to the ground is about 5 m and takes about 1 s; 60 steps give it 1.2 s.
  floor.SetEnabled(false);
  Run(60);
  EXPECT_LT(ball.transform().position().y, 1.0f);

  Rigidbody& hidden = Ball("hidden", {5, 1, 0});
  hidden.gameObject().SetActive(false);
  Run(20);
  // Active, the ball would have fallen about 0.8 m in these 0.4 s. Exact equality shows it was not
  // simulated at all.
  EXPECT_EQ(hidden.transform().position(), Vec3(5, 1, 0));
  hidden.gameObject().SetActive(true);
  Run(40);
  EXPECT_LT(hidden.transform().position().y, 0.3f);
}

}  // namespace
}  // namespace physics_test
