// Trigger and collision moments raised from the Bullet contacts, once per new contact.
#include "PhysicsFixture.h"

namespace physics_test {
namespace {

// The movers start at the origin and the gate lies across +Z, so speed and frame count alone
// decide which step meets the trigger.
class ContactTest : public PhysicsTest {
 protected:
  // A thin static trigger across the Z axis at z = 5.
  ContactLog& Gate(float thickness = 0.1f) {
    // With the default thickness the gate fills z 4.95 to 5.05 and reaches 2 m to either side of
    // the axis.
    BoxCollider& gate = StaticBox("gate", {0, 0, 5}, {4, 4, thickness});
    gate.SetIsTrigger(true);
    return gate.gameObject().AddComponent<ContactLog>();
  }
  Rigidbody& Mover(const std::string& name, const Vec3& velocity) {
    Rigidbody& body = Ball(name, {0, 0, 0}, 0.1f);
    body.SetUseGravity(false);
    body.SetVelocity(velocity);
    return body;
  }
};

TEST_F(ContactTest, BodiesCrossingATriggerEnterAndExitOnceAtAnySpeed) {
  for (float speed : {1.0f, 10.0f, 200.0f}) {
    // At 200 m/s a body covers 4 m in a 0.02 s step, so its centre goes from z = 4 to z = 8 and no
    // step ends inside the gate. Both moments must then come from the path between two steps.
    ContactLog& gate = Gate();
    Rigidbody& body = Mover("body", {0, 0, speed});
    ContactLog& bodyLog = body.gameObject().AddComponent<ContactLog>();
    // Enough frames for about 10 m of travel. The cast truncates (200 m/s gives 2.5, so 2), and
    // the three extra frames make up for that and leave time for the exit to arrive.
    Run(static_cast<int>(10.0f / speed / kFrame) + 3);
    // The ball has left the gate once its centre is past 5.05 + 0.1, so beyond 5.5 the exit is due
    // and the logs can be judged.
    ASSERT_GT(body.transform().position().z, 5.5f) << speed;
    EXPECT_EQ(gate.triggerEnters, std::vector<std::string>{"body"}) << speed;
    EXPECT_EQ(gate.triggerExits, std::vector<std::string>{"body"}) << speed;
    EXPECT_EQ(bodyLog.triggerEnters, std::vector<std::string>{"gate"}) << speed;
    EXPECT_TRUE(gate.collisionEnters.empty());
    // The next speed builds a gate and a body with the same names. Removing this pair first keeps
    // the old gate out of the new body's way and lets each round count from empty logs.
    world.Destroy(gate.gameObject());
    world.Destroy(body.gameObject());
    Run(1);
  }
}

TEST_F(ContactTest, FastTriggerOnABodyHitsThinSolidsAndKinematicParts) {
  // Arranged as a thrown projectile: a dynamic body whose only collider is a trigger.
  StaticBox("plank", {0, 0, 5}, {4, 4, 0.05f});
  GameObject& archer = Object("archer", {0, 0, 10});
  archer.AddComponent<CapsuleCollider>().SetRadius(0.15f);
  archer.AddComponent<Rigidbody>().SetIsKinematic(true);

  GameObject& arrow = Object("arrow", {0, 0, 0});
  arrow.AddComponent<SphereCollider>().SetRadius(0.02f);
  arrow.GetComponent<SphereCollider>()->SetIsTrigger(true);
  ContactLog& log = arrow.AddComponent<ContactLog>();
  Rigidbody& body = arrow.AddComponent<Rigidbody>();
  body.SetUseGravity(false);
  // About 3 m a step: the arrow goes from z = 3 to 6 over the plank at 5, and from 9 to 12 over
  // the archer at 10. It never ends a step touching either, and the two are met in different
  // steps, which fixes the order of the names expected below.
  body.SetVelocity({0, 0, 150});
  Run(10);
  EXPECT_GT(arrow.transform().position().z, 12.0f);  // a trigger is passed through
  EXPECT_EQ(log.triggerEnters, (std::vector<std::string>{"plank", "archer"}));
}

TEST_F(ContactTest, TeleportsJumpOverTriggersButKinematicMotionSweepsThem) {
  ContactLog& gate = Gate();
  Rigidbody& pooled = Mover("pooled", {0, 0, 0});
  Run(2);
  // Writing the transform is a jump, not a motion: the straight line from 0 to 10 crosses the
  // gate, yet nothing on it may be reported.
  pooled.transform().SetPosition({0, 0, 10});  // taken from the pool to the far side
  Run(2);
  EXPECT_TRUE(gate.triggerEnters.empty());

  // At x = 2 the ball straddles the gate's side edge, so it still meets the gate, and its end
  // point stays 2 m clear of the pooled body waiting at (0, 0, 10).
  Rigidbody& carried = Ball("carried", {2, 0, 0}, 0.1f);
  carried.SetIsKinematic(true);
  Run(1);
  carried.MovePosition({2, 0, 10});  // one step's motion, as animation would move a bone
  Run(1);
  // The log has been running since the start of the test, so a late report of the pooled body
  // would show up here as well.
  EXPECT_EQ(gate.triggerEnters, std::vector<std::string>{"carried"});
}

TEST_F(ContactTest, SlowBodyResidingInATriggerEntersOnceAndExitsOnLeaving) {
  // Two metres thick, the gate fills z 4 to 6. Fifty frames at 5 m/s bring the body to its middle.
  ContactLog& gate = Gate(2.0f);
  Rigidbody& body = Mover("body", {0, 0, 5});
  Run(50);  // now inside
  body.SetVelocity({0, 0, 0});
  // Four seconds at rest: a lasting overlap must not enter again, and a body that falls asleep
  // must not count as having left.
  Run(200);  // resting (and sleeping) inside
  EXPECT_EQ(gate.triggerEnters.size(), 1u);
  EXPECT_TRUE(gate.triggerExits.empty());
  body.SetVelocity({0, 0, 5});
  // 60 frames at 5 m/s are 6 m, from z = 5 to about 11, well clear of the far face at 6.
  Run(60);
  EXPECT_EQ(gate.triggerEnters.size(), 1u);
  EXPECT_EQ(gate.triggerExits.size(), 1u);
}

TEST_F(ContactTest, CollisionEnterCarriesOtherPartyPointNormalAndRelativeVelocity) {
  BoxCollider& ground = Ground();
  ContactLog& groundLog = ground.gameObject().AddComponent<ContactLog>();
  Rigidbody& ball = Ball("ball", {0, 2, 0});
  ContactLog& log = ball.gameObject().AddComponent<ContactLog>();
  Run(200);  // falls, lands, rests
  // One entry only: settling on the ground after the landing must not count as a new contact. The
  // assert also guards the reads of lastCollision, which means nothing before a first collision.
  ASSERT_EQ(log.collisionEnters, std::vector<std::string>{"ground"});
  EXPECT_EQ(groundLog.collisionEnters, std::vector<std::string>{"ball"});
  const Collision& hit = log.lastCollision;
  EXPECT_EQ(hit.gameObject(), &ground.gameObject());
  // The ground has a collider but no Rigidbody, so there is no body to name; the ground's own
  // record, checked further down, does name the ball's.
  EXPECT_EQ(hit.rigidbody.get(), nullptr);
  EXPECT_NEAR(hit.point.y, 0.0f, 0.05f);
  EXPECT_NEAR(hit.normal.y, 1.0f, 1e-3f);   // from the ground towards the ball
  // The velocity is the other party's minus one's own. The ball's underside falls 1.75 m, which
  // gives sqrt(2 * 9.81 * 1.75), about 5.9 m/s downwards, and so a positive y seen from the ball.
  EXPECT_GT(hit.relativeVelocity.y, 5.0f);  // the ground rises at the ball at ~6 m/s
  EXPECT_EQ(groundLog.lastCollision.rigidbody.get(), &ball);
  EXPECT_NEAR(groundLog.lastCollision.normal.y, -1.0f, 1e-3f);
}

TEST_F(ContactTest, ContactsReachTheRigidbodyObjectOfAChildCollider) {
  Ground();
  GameObject& root = Object("root", {0, 2, 0});
  ContactLog& rootLog = root.AddComponent<ContactLog>();
  // The body sits on the root, which has no collider of its own; the foot's sphere is its only
  // shape. The contact has to be told to both objects, the collider's and the body's.
  root.AddComponent<Rigidbody>();
  GameObject& foot = world.CreateGameObject("foot", &root.transform());
  foot.transform().SetLocalPosition({0, -0.5f, 0});
  foot.AddComponent<SphereCollider>().SetRadius(0.2f);
  ContactLog& footLog = foot.AddComponent<ContactLog>();
  Run(100);
  EXPECT_EQ(rootLog.collisionEnters, std::vector<std::string>{"ground"});
  EXPECT_EQ(footLog.collisionEnters, std::vector<std::string>{"ground"});
}

TEST_F(ContactTest, IgnoredLayerPairsNeitherTouchNorReport) {
  constexpr int kGhosts = 12;
  BoxCollider& floor = Ground();
  ContactLog& floorLog = floor.gameObject().AddComponent<ContactLog>();
  StaticBox("sensor", {0, 1, 0}, {2, 0.5f, 2}).SetIsTrigger(true);
  ContactLog& sensorLog = world.Find("sensor")->AddComponent<ContactLog>();
  physics.IgnoreLayerCollision(kGhosts, 0);
  // Asked with the layers swapped: the ignored pair has no order.
  EXPECT_TRUE(physics.GetIgnoreLayerCollision(0, kGhosts));
  Rigidbody& ghost = Ball("ghost", {0, 3, 0}, 0.25f, kGhosts);
  Run(60);
  // The floor fills y -1 to 0, so a centre below -1 has passed through the whole slab, and through
  // the sensor above it on the way.
  EXPECT_LT(ghost.transform().position().y, -1.0f);
  EXPECT_TRUE(floorLog.collisionEnters.empty());
  EXPECT_TRUE(sensorLog.triggerEnters.empty());

  physics.IgnoreLayerCollision(kGhosts, 0, false);
  // The rule is lifted for the same layer, so only the setting can explain the different outcome.
  // The first ghost is far below the floor by now and cannot add to its log; x = 5 is clear of the
  // sensor.
  Rigidbody& solid = Ball("solid", {5, 3, 0}, 0.25f, kGhosts);
  Run(100);
  EXPECT_NEAR(solid.transform().position().y, 0.25f, 0.03f);
  EXPECT_EQ(floorLog.collisionEnters, std::vector<std::string>{"solid"});
}

// Stops the projectile at its first contact, as the game's projectiles do.
class Sticker : public Component {
 protected:
  // Changes the simulation from inside its own callback: the collider goes off, the body turns
  // kinematic, and the object being reported may be destroyed. The hit is counted first, so a
  // second call in the same step would show.
  void OnTriggerEnter(Collider& other) override {
    ++hits;
    GetComponent<Collider>()->SetEnabled(false);
    GetComponent<Rigidbody>()->SetIsKinematic(true);
    if (other.name() == "target") world().Destroy(other.gameObject());
  }

 public:
  int hits = 0;
};

TEST_F(ContactTest, CallbacksMayDisableAndDestroyWhatTheyTouch) {
  StaticBox("target", {0, 0, 5}, {1, 1, 0.3f});
  // Its near face, at 5.15, touches the target's far face. At 100 m/s the arrow moves 2 m a step,
  // so the one from z = 4 to 6 sweeps through both boxes, and a single hit proves that the first
  // callback silenced the second contact.
  StaticBox("behind", {0, 0, 5.3f}, {1, 1, 0.3f});
  GameObject& arrow = Object("arrow", {0, 0, 0});
  arrow.AddComponent<SphereCollider>().SetIsTrigger(true);
  arrow.GetComponent<SphereCollider>()->SetRadius(0.05f);
  Sticker& sticker = arrow.AddComponent<Sticker>();
  Rigidbody& body = arrow.AddComponent<Rigidbody>();
  body.SetUseGravity(false);
  body.SetVelocity({0, 0, 100});
  Run(10);
  EXPECT_EQ(sticker.hits, 1);
  EXPECT_EQ(world.Find("target"), nullptr);
  const float stuck = arrow.transform().position().z;
  // A range of one step's travel to either side of the target: the test asks that the arrow stops
  // near it, not at which point of the step.
  EXPECT_GT(stuck, 3.0f);
  EXPECT_LT(stuck, 7.0f);
  Run(5);
  // Compared exactly, since a kinematic body that nobody moves must not drift at all.
  EXPECT_EQ(arrow.transform().position().z, stuck);
}

}  // namespace
}  // namespace physics_test
