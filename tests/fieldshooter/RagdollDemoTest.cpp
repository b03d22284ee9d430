// The get-up demo: the tap's force, the fall, the stand-up it picks, and a knock while it gets up.
#include "FieldFixture.h"
#include "app/bots/RagdollDemoBot.h"
#include "fieldshooter/PathWalker.h"
#include "fieldshooter/Shoot.h"
#include "fieldshooter/Zombie.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"

namespace field_test {
namespace {

namespace names = content::field::names;

// Knocks a walking figure over and follows it through its states: Walking, Ragdoll, StandingUp and
// back to Walking. Knocks come either from a tap at the hips' place on the screen, which goes
// through the camera's Shoot, or from Push, which calls the figure directly to choose the side it
// falls on. RunUntilStandingUp then steps to the moment the stand-up begins, where the tests check
// it or interrupt it.
class RagdollDemoTest : public SceneTest {
 protected:
  RagdollDemoTest() {
    Open(content::field::kRagdollDemoSceneIndex, "RagdollDemo", content::field::BuildRagdollDemoScene);
    Frames(2);
  }

  Zombie& zombie() const { return Get<Zombie>(names::kFigure); }
  Shoot& tap() const { return Get<Shoot>(names::kDemoCamera); }
  // Holds only for the current frame, as the figure moves; work it out right before the tap.
  Vec2 HipsOnScreen() const { return Vec2(Camera::Main(world)->WorldToScreenPoint(zombie().hipsBone()->position())); }
  // Knocks the figure along its own facing (forwards) or against it, at the chest.
  void Push(float towardsFacing) {
    Zombie& figure = zombie();
    // Struck 0.35 above the hips so that the body tips over: -1 gives a push of 40 against its
    // facing and lands it on its back, 1 lands it on its face.
    const Vec3 chest = figure.hipsBone()->position() + Vec3(0, 0.35f, 0);
    figure.TriggerRagdoll(figure.transform().forward() * (towardsFacing * 40), chest);
  }
  // Runs until the figure has blended into its stand-up; false if that never came.
  bool RunUntilStandingUp() {
    // Looks after every single frame, for at most 6 * 60 = 360, so the caller gets control as soon
    // as the state appears.
    for (int frame = 0; frame < 6 * 60; ++frame) {
      Frames(1);
      if (zombie().currentState() == ZombieState::StandingUp) return true;
    }
    return false;
  }
};

TEST_F(RagdollDemoTest, TheForceGrowsWithTheHoldFromOneToTheMaximum) {
  const Shoot& shoot = tap();
  // The force rises in a straight line and then stays capped. If the maximum were 9, half the time
  // would give 1 + 8 / 2 = 5, and three times the full time still 9.
  const struct {
    float held;
    float force;
  } cases[] = {{0, 1},
               {shoot._maximumForceTime / 2, 1 + (shoot._maximumForce - 1) / 2},
               {shoot._maximumForceTime, shoot._maximumForce},
               {shoot._maximumForceTime * 3, shoot._maximumForce}};
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(shoot.ForceMagnitude(c.held), c.force) << "held " << c.held << " s";
  }
}

TEST_F(RagdollDemoTest, ATapOnTheWalkerKnocksItOverAndItWalksAgainAfterStandingUp) {
  Run(1);
  ASSERT_EQ(zombie().currentState(), ZombieState::Walking);
  Tap(HipsOnScreen());
  EXPECT_EQ(tap().knocks(), 1);
  EXPECT_EQ(zombie().currentState(), ZombieState::Ragdoll);
  // Physics moves the bones only while the bodies are not kinematic, and a running Animator would
  // write its own pose over the fall.
  for (const Rigidbody* body : zombie().ragdollRigidbodies()) EXPECT_FALSE(body->isKinematic());
  EXPECT_FALSE(zombie().GetComponent<Animator>()->enabled());

  Run(1.9);
  EXPECT_EQ(zombie().currentState(), ZombieState::Ragdoll) << "lies two seconds";
  ASSERT_TRUE(RunUntilStandingUp());
  EXPECT_TRUE(zombie().GetComponent<Animator>()->enabled());
  // Noted as the stand-up begins, so the distance checked at the end covers the walk since then.
  const Vec3 upAt = zombie().transform().position();
  Run(5);
  EXPECT_EQ(zombie().currentState(), ZombieState::Walking);
  EXPECT_GT(zombie().hipsBone()->position().y, 0.7f) << "on its feet";
  EXPECT_GT(Named("Head").transform().position().y, zombie().hipsBone()->position().y + 0.4f) << "in one piece";
  Run(1);
  EXPECT_GT(glm::distance(zombie().transform().position(), upAt), 0.3f) << "walking on";
}

TEST_F(RagdollDemoTest, ABackFallStandsUpFaceUpAndAFrontFallFaceDown) {
  const struct {
    const char* fall;
    float towardsFacing;
    bool faceUp;
  } cases[] = {{"pushed backwards", -1, true}, {"pushed forwards", 1, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fall);
    Run(1.5);
    ASSERT_EQ(zombie().currentState(), ZombieState::Walking);
    Push(c.towardsFacing);
    ASSERT_TRUE(RunUntilStandingUp());
    EXPECT_EQ(zombie().isFacingUp(), c.faceUp);
    const Zombie& figure = zombie();
    EXPECT_TRUE(figure.GetComponent<Animator>()->GetCurrentAnimatorStateInfo(0).IsName(
        c.faceUp ? figure._faceUpStandUpStateName : figure._faceDownStandUpStateName));
    // Both cases use the same figure without a reload, so it needs time to get up and walk before
    // the next push.
    Run(6);
  }
}

TEST_F(RagdollDemoTest, ATapWhileGettingUpKnocksItOverAgainAndRestartsTheWait) {
  Run(1);
  Tap(HipsOnScreen());
  ASSERT_TRUE(RunUntilStandingUp());
  // Goes some way into the stand-up, and the next check makes sure it has not ended, or the tap
  // would hit a walker instead.
  Frames(20);
  ASSERT_EQ(zombie().currentState(), ZombieState::StandingUp);
  Tap(HipsOnScreen());
  EXPECT_EQ(zombie().currentState(), ZombieState::Ragdoll);
  // The tolerance leaves room for the frame or so that Tap runs on after the knock.
  EXPECT_NEAR(zombie().timeToWakeUp(), Zombie::kTimeToWakeUp, 0.05f);
}

TEST_F(RagdollDemoTest, TheBotKnocksTheFigureOverAgainAndAgain) {
  app::RagdollDemoBot bot(input);
  int fromGettingUp = 0;
  for (int frame = 0; frame < 40 * 60; ++frame) {
    const ZombieState before = zombie().currentState();
    ASSERT_TRUE(bot.BeforeFrame(world));
    Frames(1);
    // Comparing the state on both sides of one frame counts only knocks that cut a stand-up short,
    // not those on a walker.
    if (before == ZombieState::StandingUp && zombie().currentState() == ZombieState::Ragdoll) ++fromGettingUp;
  }
  EXPECT_GE(tap().knocks(), 5);
  EXPECT_GE(fromGettingUp, 1);
}

}  // namespace
}  // namespace field_test
