/*
 * Steps the Animator's state machine in frames of 0.1 s and checks states, events and the pose.
 * Most cases share one controller whose clips put the arm at different x ranges, so x tells which
 * state is applied and how far it has run. The looping, condition and name checks build small
 * controllers of their own.
 */
#include <string>
#include <vector>

#include "AnimationFixture.h"
#include "platform/animation/Animator.h"

namespace platform {
namespace {

// Sets up a base layer with Idle (x = 0), Draw (0 to 1), Release (1 to 2) and Cancel (-1), and an
// upper layer with Hold (10). Idle, added first, is the state the base layer starts in.
class AnimatorTest : public AnimationFixture {
 protected:
  AnimatorTest() {
    auto c = std::make_shared<AnimatorController>();
    c->AddParameter("AniType", AnimatorParameterType::Int);
    c->AddParameter("IsDraw", AnimatorParameterType::Bool);
    c->AddParameter("Shoot", AnimatorParameterType::Trigger);
    // Defaults to 1, so Draw runs at normal speed unless a test changes it.
    c->AddParameter("DrawSpeed", AnimatorParameterType::Float, 1);
    const int base = c->AddLayer("Base");
    c->AddState(base, "Idle", Slide("Idle", 0, 0, 1, WrapMode::Loop));
    auto draw = Slide("Draw", 0, 1, 1);
    draw->Event(1.0f, "OnDrawComplete");
    c->AddState(base, "Draw", draw);
    c->AddState(base, "Release", Slide("Release", 1, 2, 0.5f));
    c->AddState(base, "Cancel", Slide("Cancel", -1, -1, 0.5f));
    c->SetSpeedParameter(base, "Draw", "DrawSpeed");
    c->AddTransition(base, "Idle", "Draw").When("IsDraw", AnimatorConditionMode::If);
    c->AddTransition(base, "Draw", "Release").When("Shoot", AnimatorConditionMode::If);
    // Has no condition: Release hands over once its 0.5 s clip has played through.
    c->AddTransition(base, "Release", "Idle").ExitTime(1);
    // This and the next transition test opposite conditions, so Cancel is held while AniType is 4
    // and cannot bounce back to Idle.
    c->AddTransition(base, AnimatorController::kAnyState, "Cancel").When("AniType", AnimatorConditionMode::Equals, 4);
    c->AddTransition(base, "Cancel", "Idle").When("AniType", AnimatorConditionMode::NotEqual, 4);
    // Starts at weight 0, so Hold runs without moving the arm until a test raises the weight.
    const int upper = c->AddLayer("Upper", 0);
    c->AddState(upper, "Hold", Slide("Hold", 10, 10, 1, WrapMode::Loop));
    controller = c;
    animator.SetController(controller);
    animator.SetEventHandler("OnDrawComplete", [this] { ++drawCompletions; });
  }

  bool InState(const char* name, int layer = 0) const {
    return animator.GetCurrentAnimatorStateInfo(layer).IsName(name);
  }

  std::shared_ptr<AnimatorController> controller;
  // Created by its initialiser, after the base fixture has built root and before the constructor
  // body hands over the controller.
  Animator& animator = root.AddComponent<Animator>();
  int drawCompletions = 0;
};

TEST_F(AnimatorTest, BoolIntAndTriggerParametersDriveTransitions) {
  Frames(1);
  EXPECT_TRUE(InState("Idle"));
  animator.SetBool("IsDraw", true);
  Frames(1);
  EXPECT_TRUE(InState("Draw"));

  animator.SetTrigger("Shoot");
  animator.SetTrigger("Shoot");  // set twice, consumed once
  Frames(1);
  EXPECT_TRUE(InState("Release"));
  // Reading the trigger as a bool tells whether it is still pending; taking the transition has
  // used it up.
  EXPECT_FALSE(animator.GetBool("Shoot"));
  // Lowered before Release ends, or Idle would lead straight on to Draw.
  animator.SetBool("IsDraw", false);
  Frames(6);  // Release ends after 0.5 s and hands over to Idle by exit time
  EXPECT_TRUE(InState("Idle"));

  animator.SetInteger("AniType", 4);
  Frames(1);
  EXPECT_TRUE(InState("Cancel"));
  Frames(3);  // an any-state transition does not re-enter the state it leads to
  EXPECT_TRUE(InState("Cancel"));
  // The frame that enters Cancel adds no time to it, so three more frames give 0.3 s of a 0.5 s
  // clip, which is 0.6.
  EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.6f, 1e-4f);
  animator.SetInteger("AniType", 1);
  Frames(1);
  EXPECT_TRUE(InState("Idle"));
}

TEST_F(AnimatorTest, UnconsumedTriggerWaitsUntilReset) {
  animator.SetTrigger("Shoot");
  Frames(3);
  // Idle has no transition on Shoot, so nothing has consumed the trigger.
  EXPECT_TRUE(animator.GetBool("Shoot"));
  // Without the reset, the first frame below would enter Draw and the second would go on to
  // Release.
  animator.ResetTrigger("Shoot");
  animator.SetBool("IsDraw", true);
  Frames(2);
  EXPECT_TRUE(InState("Draw"));
}

TEST_F(AnimatorTest, PlayFromNormalizedTimeAndStateInfo) {
  animator.Play("Draw", 0, 0.5f);
  Frames(1);
  const AnimatorStateInfo info = animator.GetCurrentAnimatorStateInfo(0);
  EXPECT_TRUE(info.IsName("Draw"));
  EXPECT_EQ(info.shortNameHash, Animator::StringToHash("Draw"));
  // Play switches at once, so the first frame already advances the state: 0.5 plus 0.1 s of a 1 s
  // clip.
  EXPECT_NEAR(info.normalizedTime, 0.6f, 1e-4f);
  EXPECT_FLOAT_EQ(info.length, 1.0f);
  EXPECT_FALSE(info.loop);
  EXPECT_NEAR(armX(), 0.6f, 1e-4f);

  animator.Play("Hold");  // layer -1: found on the upper layer
  EXPECT_TRUE(InState("Hold", 1));
  EXPECT_TRUE(InState("Draw", 0));
}

TEST_F(AnimatorTest, AnimatorSpeedAndStateSpeedParameterScaleTime) {
  animator.Play("Draw");
  animator.SetSpeed(2);
  animator.SetFloat("DrawSpeed", 0.5f);
  Frames(3);
  // Both factors multiply: 3 frames x 0.1 s x 2 x 0.5 = 0.3 s.
  EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.3f, 1e-4f);
  EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).speedMultiplier, 0.5f);

  animator.SetSpeed(0);  // frozen: time and pose hold
  const float held = armX();
  Frames(5);
  EXPECT_EQ(armX(), held);
  animator.SetSpeed(1);
  animator.SetFloat("DrawSpeed", 1);
  Frames(2);
  // Goes on from the frozen 0.3 with two frames at full speed.
  EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-4f);
}

TEST_F(AnimatorTest, DrawCompleteEventFiresOnceAtTheEnd) {
  animator.SetBool("IsDraw", true);
  // The first frame only enters Draw, so ten frames bring it to 0.9 s, and the event at 1.0 s
  // needs the eleventh.
  Frames(10);
  EXPECT_EQ(drawCompletions, 0);
  Frames(1);
  EXPECT_EQ(drawCompletions, 1);
  Frames(20);  // the state holds its last frame; the event does not repeat
  EXPECT_EQ(drawCompletions, 1);
  // Starting the state again lets its event fire again; twelve frames carry it past the end.
  animator.Play("Draw", 0, 0);
  Frames(12);
  EXPECT_EQ(drawCompletions, 2);
}

TEST_F(AnimatorTest, LoopingEventsFireOncePerPassAtAnySpeed) {
  auto c = std::make_shared<AnimatorController>();
  const int base = c->AddLayer("Base");
  auto walk = Slide("Walk", 0, 1, 1, WrapMode::Loop);
  walk->Event(0, "Step").Event(0.25f, "Tick");
  c->AddState(base, "Walk", walk);
  std::vector<std::string> fired;
  // Replaces the fixture's controller, so Walk is the only state in play here.
  animator.SetController(c);
  animator.SetEventHandler("Tick", [&] { fired.push_back("Tick"); });
  // A handler may take the event itself or, like the one for Tick, nothing.
  animator.SetEventHandler("Step", [&](const AnimationEvent& e) { fired.push_back(e.functionName); });

  Frames(29);  // three passes begun; the event at 0 fires as the state starts and at each wrap
  // By 2.9 s Tick has passed 0.25, 1.25 and 2.25, and Step has passed 0, 1 and 2.
  EXPECT_EQ(std::count(fired.begin(), fired.end(), "Tick"), 3);
  EXPECT_EQ(std::count(fired.begin(), fired.end(), "Step"), 3);
  EXPECT_EQ(fired.front(), "Step");

  fired.clear();
  animator.SetSpeed(2);
  Frames(10);  // two more passes: 2.9 s to 4.9 s
  // The ticks at 3.25 and 4.25 fall in this stretch.
  EXPECT_EQ(std::count(fired.begin(), fired.end(), "Tick"), 2);

  fired.clear();
  animator.SetSpeed(25);  // 2.5 passes in one frame: 4.9 s to 7.4 s
  Frames(1);
  // The ticks at 5.25, 6.25 and 7.25 all lie within this single frame, and none may be lost.
  EXPECT_EQ(std::count(fired.begin(), fired.end(), "Tick"), 3);
}

TEST_F(AnimatorTest, LayerWeightBlendsOverTheBaseLayer) {
  Frames(1);
  EXPECT_EQ(armX(), 0.0f);
  animator.SetLayerWeight(1, 0.5f);
  Frames(1);
  // Half way from Idle's 0 to Hold's 10.
  EXPECT_NEAR(armX(), 5.0f, 1e-4f);
  animator.SetLayerWeight(animator.GetLayerIndex("Upper"), 1);
  Frames(1);
  EXPECT_NEAR(armX(), 10.0f, 1e-4f);
  EXPECT_FLOAT_EQ(animator.GetLayerWeight(0), 1.0f);
}

TEST_F(AnimatorTest, CrossFadeBlendsSourceIntoDestination) {
  // Keeps Cancel in place: with any other value its own transition would lead back to Idle before
  // the fade begins.
  animator.SetInteger("AniType", 4);
  animator.Play("Cancel");  // holds x = -1
  Frames(1);
  animator.CrossFade("Release", 0.4f);  // from x = 1
  Frames(2);
  EXPECT_TRUE(animator.IsInTransition(0));
  // During the fade the source still counts as the current state and the destination as the next
  // one.
  EXPECT_TRUE(InState("Cancel"));
  EXPECT_TRUE(animator.GetNextAnimatorStateInfo(0).IsName("Release"));
  // Half way through the fade: between -1 and Release at 0.2 s (x = 1.4).
  EXPECT_NEAR(armX(), 0.2f, 1e-4f);
  // Four frames complete the 0.4 s fade, and Release becomes the current state.
  Frames(2);
  EXPECT_FALSE(animator.IsInTransition(0));
  EXPECT_TRUE(InState("Release"));
}

TEST_F(AnimatorTest, UnscaledModeRunsWhileTheGameIsStopped) {
  animator.Play("Draw");
  world.time().timeScale = 0;
  Frames(3);
  // In the default update mode a time scale of 0 stops the state completely.
  EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
  animator.SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
  Frames(3);
  // Only the three unscaled frames count, giving 0.3 s of a 1 s clip.
  EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.3f, 1e-4f);
}

TEST_F(AnimatorTest, ReEnablingRestartsTheDefaultStateButKeepsParameters) {
  animator.SetBool("IsDraw", true);
  Frames(3);
  animator.SetEnabled(false);
  animator.SetEnabled(true);
  // Checked before another frame runs, since the kept IsDraw would lead from Idle to Draw again.
  EXPECT_TRUE(InState("Idle"));
  EXPECT_TRUE(animator.GetBool("IsDraw"));

  animator.SetKeepStateOnDisable(true);
  // Brings the animator back to Draw, so that finding Draw after the next disable shows the state
  // was kept.
  Frames(3);
  root.SetActive(false);
  root.SetActive(true);
  EXPECT_TRUE(InState("Draw"));
}

TEST_F(AnimatorTest, HandlerMayJumpToAnotherState) {
  // Takes the place of the fixture's handler; if both ran, the count below would be 2.
  animator.SetEventHandler("OnDrawComplete", [this] {
    ++drawCompletions;
    animator.Play("Release");
  });
  // Starts just before the end, so one frame of 0.1 s crosses the event at 1.0.
  animator.Play("Draw", 0, 0.95f);
  Frames(1);
  EXPECT_EQ(drawCompletions, 1);
  EXPECT_TRUE(InState("Release"));
  EXPECT_EQ(armX(), 1.0f);  // the new state applies from its start in the same frame
  Frames(1);
  // Release covers 1 unit in 0.5 s, so one frame adds 0.2.
  EXPECT_NEAR(armX(), 1.2f, 1e-4f);
}

// One row of the table. Threshold and value are floats for all parameter types; the test casts the
// value to int or compares it with zero for a bool. The last field tells whether one frame must
// lead from From to To.
struct ConditionCase {
  AnimatorParameterType type;
  AnimatorConditionMode mode;
  float threshold;
  float value;
  bool taken;
};

class Conditions : public AnimationFixture, public ::testing::WithParamInterface<ConditionCase> {};

TEST_P(Conditions, DecideTheTransition) {
  const ConditionCase& c = GetParam();
  auto controller = std::make_shared<AnimatorController>();
  controller->AddParameter("Power", c.type);
  const int base = controller->AddLayer("Base");
  // States without a clip are enough here, because the condition alone decides the transition.
  controller->AddState(base, "From", nullptr);
  controller->AddState(base, "To", nullptr);
  controller->AddTransition(base, "From", "To").When("Power", c.mode, c.threshold);
  Animator& animator = root.AddComponent<Animator>();
  animator.SetController(controller);
  if (c.type == AnimatorParameterType::Int) animator.SetInteger("Power", static_cast<int>(c.value));
  if (c.type == AnimatorParameterType::Float) animator.SetFloat("Power", c.value);
  if (c.type == AnimatorParameterType::Bool) animator.SetBool("Power", c.value != 0);
  Frames(1);
  EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).IsName("To"), c.taken);
}

using Type = AnimatorParameterType;
using Mode = AnimatorConditionMode;
// The rows with equal numbers fix the limits: 3 is not greater than 3, and 0 is not less than 0.
// IfNot is taken when the bool is false.
INSTANTIATE_TEST_SUITE_P(Table, Conditions,
                         ::testing::Values(ConditionCase{Type::Int, Mode::Greater, 3, 4, true},
                                           ConditionCase{Type::Int, Mode::Greater, 3, 3, false},
                                           ConditionCase{Type::Int, Mode::Less, 0, -1, true},
                                           ConditionCase{Type::Int, Mode::Less, 0, 0, false},
                                           ConditionCase{Type::Int, Mode::Equals, 2, 2, true},
                                           ConditionCase{Type::Float, Mode::Greater, 0.5f, 0.25f, false},
                                           ConditionCase{Type::Float, Mode::Less, 0.5f, 0.25f, true},
                                           ConditionCase{Type::Bool, Mode::IfNot, 0, 0, true},
                                           ConditionCase{Type::Bool, Mode::IfNot, 0, 1, false}));

// Wrong names must fail while the controller is being built, not later when a transition is
// evaluated. The last check covers a state name used twice in the same layer, which is refused
// too.
TEST(AnimatorController, RejectsUnknownNames) {
  AnimatorController c;
  const int base = c.AddLayer("Base");
  c.AddState(base, "Idle", nullptr);
  EXPECT_THROW(c.AddTransition(base, "Idle", "Nowhere"), std::invalid_argument);
  EXPECT_THROW(c.AddTransition(base, "Idle", "Idle").When("Missing", AnimatorConditionMode::If), std::invalid_argument);
  EXPECT_THROW(c.AddState(base, "Idle", nullptr), std::invalid_argument);
}

}  // namespace
}  // namespace platform
