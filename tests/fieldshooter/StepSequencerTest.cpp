// The step-sequencer variant: controls move it on, a timed step moves on by itself, aiming turns
// its camera, and the last step is where it stays.
#include "FieldFixture.h"
#include "fieldshooter/PlayableManager.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"

namespace field_test {
namespace {

namespace names = content::field::names;

class StepSequencerTest : public SceneTest {
 protected:
  StepSequencerTest() {
    Open(content::field::kFieldShooterStepsSceneIndex, "FieldShooterSteps",
         content::field::BuildFieldShooterStepsScene);
    Frames(2);
  }

  PlayableManager& steps() const { return Get<PlayableManager>(names::kSteps); }
  Vec2 CentreOf(std::string_view name) const {
    return Named(name).GetComponent<RectTransform>()->screenRect().center();
  }
};

TEST_F(StepSequencerTest, ControlsAndTimersWalkTheStepsAndTheLastStepStays) {
  EXPECT_EQ(steps().currentPlayableStep, 0);
  EXPECT_TRUE(Shown("WelcomeStep"));
  Tap(CentreOf("BeginButton"));
  EXPECT_EQ(steps().currentPlayableStep, 1);
  EXPECT_FALSE(Shown("WelcomeStep"));
  EXPECT_TRUE(Shown("AimStep"));

  // Holding on the pad aims: the aim camera shows and follows the drag.
  const Vec2 centre = CentreOf(names::kAimPad);
  input.Press(0, centre);
  Frames(2);
  ASSERT_TRUE(steps().aim.isAiming);
  EXPECT_TRUE(Shown("AimCamera"));
  const float yaw = steps().aim.currentRotation.x;
  for (int step = 1; step <= 10; ++step) input.MoveTo(0, centre + Vec2(6.0f * static_cast<float>(step), 0));
  Run(0.5);
  EXPECT_GT(steps().aim.currentRotation.x, yaw + 5);
  EXPECT_LE(steps().aim.currentRotation.x, steps().aim.clampY.y + 1e-3f);
  input.Release(0);
  Frames(2);
  EXPECT_FALSE(steps().aim.isAiming);
  EXPECT_FALSE(Shown("AimCamera"));
  EXPECT_EQ(steps().currentPlayableStep, 2);

  Run(steps().playableSteps[2].completeTime + 0.1);
  const int last = static_cast<int>(steps().playableSteps.size()) - 1;
  EXPECT_EQ(steps().currentPlayableStep, last);
  for (int again = 0; again < 3; ++again) steps().CompletePlayableStep();
  EXPECT_EQ(steps().currentPlayableStep, last);
  EXPECT_TRUE(Shown("DoneStep"));
}

}  // namespace
}  // namespace field_test
