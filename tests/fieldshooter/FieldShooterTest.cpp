// The field shooter played through the real engine: the aim transition, misses that hang at
// their target, kills, the tenth arrow, and the win sequence with one environment or two.
#include <algorithm>

#include "FieldFixture.h"
#include "app/bots/FieldShooterBot.h"
#include "content/fieldshooter/FieldScreens.h"
#include "core/pool/ObjectPooler.h"
#include "fieldshooter/Arrow.h"
#include "fieldshooter/NPCShooter.h"
#include "fieldshooter/Playable2.h"
#include "fieldshooter/Player.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace field_test {
namespace {

namespace names = content::field::names;
namespace screens = content::field::screen_names;

constexpr Vec2 kPress{270, 480};
constexpr float kShortOfEverything = 12;  // metres along the idle view's line

// Plays every test on a newly built scene that is already past its start screen. A shot is made in
// one of two ways: ShootStraight drives press, aim and release through the scripted pointer, while
// LaunchAt takes an arrow from the player's pool and sends it at a chosen enemy. Results are read
// from the live components: the counts and the win or defeat on Playable2, the states on the
// enemies, the comment on the player. The waits between these steps are part of each test, as they
// decide which stage of a flight or fade is checked.
class FieldShooterTest : public SceneTest {
 protected:
  FieldShooterTest() {
    Open(content::field::kFieldShooterSceneIndex, "FieldShooter", content::field::BuildFieldShooterScene);
    Run(game().startScreenDuration + 0.1);
  }

  // The lookup runs on each call and no pointer is kept, since two tests load the scene again and
  // need the new components. It finds active objects only and throws otherwise.
  Player& player() const { return Get<Player>(names::kPlayer); }
  Playable2& game() const { return Get<Playable2>(names::kGame); }
  NPCShooter& enemy(std::size_t index) const { return *game().npcShooters.at(index).get(); }
  ObjectPooler& playerArrows() const { return *player().objectPooler.get(); }

  std::vector<Arrow*> ArrowsOut() const {
    std::vector<Arrow*> out;
    // The pool keeps its arrows between shots, so the ones in use are told by being active; empty
    // slots are skipped.
    for (const auto& copy : playerArrows().pool) {
      if (copy && copy->activeInHierarchy()) out.push_back(copy->GetComponent<Arrow>());
    }
    return out;
  }

  // Presses, waits for the aim pose, and lifts: the arrow flies where the idle view aims.
  void ShootStraight() {
    input.Press(0, kPress);
    // The hold has to outlast the aim transition, because a lift before its end shoots nothing. A
    // failed ASSERT leaves only this helper, not the test that called it.
    Run(player().transitionDuration + 0.1);
    ASSERT_TRUE(player().aim.isAiming);
    input.Release(0);
    Frames(2);
  }

  // The first shot, into the air short of everything: it wakes the enemies and is counted.
  void StartFight() {
    // The reach is shortened for this one shot and put back once the arrow has timed out. By then
    // the miss is counted, so a test's own shots start with one arrow already on the count.
    const float reach = player().aimDistance;
    player().aimDistance = kShortOfEverything;
    ShootStraight();
    Run(Arrow::kFlightTimeout + 1);
    player().aimDistance = reach;
  }

  // An arrow of the player launched at `target`'s hips, as a shot aimed there flies.
  Arrow& LaunchAt(NPCShooter& target) {
    Arrow& arrow = *playerArrows().GetPooledObject()->GetComponent<Arrow>();
    // Skips the pointer and the aim pose, so canShoot is cleared by hand below. The hips' position
    // is read at launch, and the pool must have an arrow to give.
    arrow.ShootArc(player().arrowSpawnPoint->position(), target.armature->position(), &player());
    player().canShoot = false;
    return arrow;
  }

  std::string CommentText() const { return player().commentText->text(); }
  bool CommentIsGood() const {
    const auto& good = player().goodComments;
    return std::find(good.begin(), good.end(), CommentText()) != good.end() &&
           player().commentImage->color() == player().goodColor;
  }
  bool CommentIsBad() const {
    const auto& bad = player().badComments;
    return std::find(bad.begin(), bad.end(), CommentText()) != bad.end() &&
           player().commentImage->color() == player().badColor;
  }
};

TEST_F(FieldShooterTest, AReleaseDuringTheAimTransitionShootsAndCountsNothing) {
  ASSERT_TRUE(player().isActivated);
  input.Press(0, kPress);
  // At 60% of the transition the aim pose is not reached yet. The three seconds after the lift
  // give a stray arrow time to show up in the counts.
  Run(player().transitionDuration * 0.6);
  input.Release(0);
  Run(3);
  EXPECT_TRUE(ArrowsOut().empty());
  EXPECT_EQ(game().totalArrow, 0);
  EXPECT_EQ(player().arrowsShot(), 0);
  EXPECT_FALSE(player().endTutorial);
  EXPECT_TRUE(player().canShoot);
  EXPECT_EQ(enemy(0).currentState, NPCState::Idle) << "the fight has not started";
}

TEST_F(FieldShooterTest, AShotThatTouchesNothingHangsAtItsTargetAndEndsAfterTwoSecondsAsAMiss) {
  player().aimDistance = kShortOfEverything;
  ShootStraight();
  // Has to stop the test when no arrow is out, since front() on an empty vector is undefined.
  ASSERT_EQ(ArrowsOut().size(), 1u);
  Arrow& arrow = *ArrowsOut().front();
  EXPECT_TRUE(player().endTutorial);
  EXPECT_EQ(enemy(0).currentState, NPCState::Alert) << "the first shot wakes the enemies";
  // The checks stand on both sides of the timeout: 0.3 s before it the arrow still counts as
  // flying though its progress is full, and 0.4 s later, about 0.1 s past it, the flight is over.
  Run(Arrow::kFlightTimeout - 0.3);
  EXPECT_TRUE(arrow.isFlying);
  EXPECT_FLOAT_EQ(arrow.flightProgress, 1);
  EXPECT_LT(glm::distance(arrow.transform().position(), arrow.targetPoint), 1e-3f) << "hangs at its target";
  Run(0.4);
  EXPECT_FALSE(arrow.isFlying);
  EXPECT_TRUE(CommentIsBad()) << CommentText();
  EXPECT_TRUE(Shown(screens::kComment));
  EXPECT_EQ(game().totalArrow, 1) << "counted at once: no delay after a timeout";
  EXPECT_TRUE(player().canShoot);
  Run(arrow.arrowDeactivateDelay + 0.1);
  EXPECT_TRUE(ArrowsOut().empty()) << "back in the pool";
}

TEST_F(FieldShooterTest, AHitKillsOnceAndAHitOnTheDeadBodyAddsNoKill) {
  StartFight();
  NPCShooter& target = enemy(1);
  Arrow& first = LaunchAt(target);
  Run(2);
  EXPECT_EQ(target.currentState, NPCState::Dead);
  EXPECT_EQ(game().totalKills, 1);
  // Enemy 1 is the first to die, yet icon 0 stays off: the icons do not simply fill up from zero.
  EXPECT_TRUE(Shown("KillIcon1"));
  EXPECT_FALSE(Shown("KillIcon0"));
  EXPECT_TRUE(first.transform().IsChildOf(*target.armature)) << "stuck in the body";
  EXPECT_FALSE(target.indicatorArrow->activeSelf());
  EXPECT_TRUE(CommentIsGood()) << CommentText();

  Arrow& second = LaunchAt(target);
  Run(1.5);
  EXPECT_FALSE(second.isFlying);
  EXPECT_TRUE(second.resetCam) << "ended as a hit";
  EXPECT_EQ(game().totalKills, 1);
  // The body has already lain dead through the second shot, so one more full kHideAfterDeath is
  // sure to pass the moment it hides.
  Run(NPCShooter::kHideAfterDeath);
  EXPECT_FALSE(target.gameObject().activeSelf()) << "hidden after death";
}

TEST_F(FieldShooterTest, TheTenthArrowDecidesBetweenTheWinAndTheDefeat) {
  const struct {
    const char* shot;
    bool hits;
    bool wins;
  } cases[] = {{"the fourth kill", true, true}, {"a miss", false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shot);
    host.LoadFirstScene(content::field::kFieldShooterSceneIndex);
    Run(game().startScreenDuration + 0.1);
    StartFight();
    Playable2& field = game();
    // Set after StartFight, whose own shot would otherwise add to the arrow count. With limits of
    // four kills and ten arrows the counts stand at 3 and 9, so the next arrow is the last.
    field.totalKills = field.maxKills - 1;
    field.totalArrow = field.maxArrows - 1;
    if (c.hits) {
      LaunchAt(enemy(2));
      Run(0.9);
      EXPECT_EQ(field.totalKills, field.maxKills) << "counted as the arrow strikes";
      EXPECT_EQ(field.totalArrow, field.maxArrows - 1) << "the arrow lands a second later";
    } else {
      player().aimDistance = kShortOfEverything;
      ShootStraight();
      Run(Arrow::kFlightTimeout - 0.9);
    }
    // Ends both cases: the hit is now 0.9 + 1.1 = 2.0 s old, past its delayed count, and the miss
    // is 1.1 - 0.9 = 0.2 s past the flight timeout.
    Run(1.1);
    EXPECT_EQ(field.totalArrow, field.maxArrows);
    EXPECT_EQ(field.won(), c.wins);
    EXPECT_EQ(field.lost(), !c.wins);
    EXPECT_EQ(Shown(screens::kDefeat), !c.wins);
    EXPECT_FALSE(player().isActivated);
    if (c.wins) {
      // The last arrow has been counted by now, so this wait also shows that reaching the arrow
      // limit brings no defeat after a win.
      Run(4);
      EXPECT_TRUE(Shown(screens::kComplete));
      EXPECT_FALSE(Shown(screens::kDefeat));
    }
  }
}

TEST_F(FieldShooterTest, TheWinFadesToBlackSwapsTheEnvironmentAndShowsTheCompletion) {
  const struct {
    const char* setting;
    bool oneEnvironment;
  } cases[] = {{"two environments", false}, {"one environment", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.setting);
    host.LoadFirstScene(content::field::kFieldShooterSceneIndex);
    Run(game().startScreenDuration + 0.1);
    Playable2& field = game();
    // Leaves only the first environment, so there is none to swap to and the play environment must
    // still show at the end.
    if (c.oneEnvironment) field.Environments.resize(1);
    field.maxKills = 1;
    StartFight();
    LaunchAt(enemy(0));
    Run(0.9);
    ASSERT_TRUE(field.won());
    EXPECT_FALSE(Shown(screens::kGameplay));
    Run(field.fadeDuration * 2 + 0.2);  // the pause, then the fade to black
    EXPECT_FLOAT_EQ(field.screenFader->color().a, 1);
    EXPECT_FALSE(Shown(screens::kComplete));
    // With fade f and hold h, the pause, fade, hold and fade back take 3f + h. Both waits together
    // make 3f + h + 0.4 s, so the fader is clear again, while the check before this line falls
    // within the hold.
    Run(field.holdBlackDuration + field.fadeDuration + 0.2);
    EXPECT_FLOAT_EQ(field.screenFader->color().a, 0);
    EXPECT_TRUE(Shown(screens::kComplete));
    EXPECT_TRUE(Shown(screens::kStart));
    EXPECT_TRUE(Shown(screens::kGameplay));
    EXPECT_FALSE(Shown("KillIcon0")) << "the kill icons are cleared";
    EXPECT_EQ(Shown(names::kPlayEnvironment), c.oneEnvironment);
    EXPECT_EQ(Shown(names::kWinEnvironment), !c.oneEnvironment);
  }
}

TEST_F(FieldShooterTest, TheBotWinsThroughThePointer) {
  app::FieldShooterBot bot(input);
  // Gives up after 90 * 60 = 5400 frames. The bot acts before each frame so that its input is
  // there for that frame to read.
  for (int frame = 0; frame < 90 * 60 && !game().won(); ++frame) {
    ASSERT_TRUE(bot.BeforeFrame(world));
    Frames(1);
  }
  EXPECT_TRUE(game().won());
  EXPECT_LE(bot.shotsFired(), game().maxArrows);
  EXPECT_EQ(game().totalKills, game().maxKills);
}

}  // namespace
}  // namespace field_test
