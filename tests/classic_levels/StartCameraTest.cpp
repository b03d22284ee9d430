// The start-camera flight: input held until the rig lands on its shooting pose or the flight is
// skipped, play started exactly once.
#include <gtest/gtest.h>

#include "classic/LevelStartCamAnimHandler.h"
#include "core/StringsScript.h"
#include "tests/classic_levels/LevelWorld.h"

namespace classiclevels {
namespace {

// The rig is a child of the shooting pose, so having landed means a local position of zero and an
// identity local rotation. Tests step the world and judge the handler by the shared mode state,
// the rig's local transform and the count of start events.
class StartCamera : public testing::Test {
 protected:
  StartCamera() {
    platform::GameObject& pose = w.world.CreateGameObject("ShootingPose");
    pose.transform().SetPosition(content::kShootingPosition);
    rig = &w.world.CreateGameObject("CameraRig", &pose.transform());
    platform::GameObject& point = w.world.CreateGameObject("MovePoint");
    // From (-6, 5, -4) the direction (6, -3, 16) looks at (0, 2, 12), so the rig has both an
    // offset and a turn to lose before it lands.
    point.transform().SetPosition({-6, 5, -4});
    point.transform().SetRotation(platform::math::LookRotation({6, -3, 16}));
    handler = &w.world.CreateGameObject("StartCamera").AddComponent<LevelStartCamAnimHandler>();
    handler->cameraBaseToMove = *rig;
    handler->listOfMovePoints = {point};
    handler->onStartGame.Subscribe([this] { ++starts; });
  }
  bool AtShootingPose() const {
    return glm::length(rig->transform().localPosition()) <= 0.001f &&
           platform::math::Angle(rig->transform().localRotation(), platform::math::Identity()) <= 0.001f;
  }

  LevelWorld w;
  platform::GameObject* rig = nullptr;
  LevelStartCamAnimHandler* handler = nullptr;
  int starts = 0;
};

TEST_F(StartCamera, InputIsHeldUntilTheRigLandsThenPlayStartsOnce) {
  w.Frame();
  w.Frame();
  ASSERT_EQ(StringsScript::classicModeState(), ClassicModeState::Hold);
  EXPECT_GT(glm::length(rig->transform().localPosition()), 1) << "the flight starts at the move point";
  int frames = 0;
  while (StringsScript::classicModeState() == ClassicModeState::Hold && frames < 2000) {
    // Sampled before the frame: a landed rig gets one more frame to leave Hold, and a Hold that
    // outlasts it fails. The cap of 2000 frames ends the loop if the flight never lands.
    const bool landedBefore = AtShootingPose();
    w.Frame();
    ++frames;
    if (StringsScript::classicModeState() == ClassicModeState::Hold) {
      ASSERT_FALSE(landedBefore) << "landed but still holding after frame " << frames;
    }
  }
  ASSERT_EQ(StringsScript::classicModeState(), ClassicModeState::Play);
  EXPECT_GT(frames, 30) << "a flight, not a jump";
  // Exactly zero, stricter than the 0.001 tolerance in AtShootingPose.
  EXPECT_EQ(rig->transform().localPosition(), platform::Vec3(0, 0, 0));
  EXPECT_EQ(starts, 1);
  w.RunSeconds(1);
  EXPECT_EQ(starts, 1);
}

TEST_F(StartCamera, SkippingStartsPlayAtOnceAndASecondStartDoesNothing) {
  w.RunSeconds(0.2f);
  handler->CancelAnimation();
  EXPECT_EQ(StringsScript::classicModeState(), ClassicModeState::Play);
  EXPECT_TRUE(AtShootingPose());
  // With the mode moved on to Won, a repeated start that wrote Play again would show.
  StringsScript::classicModeState() = ClassicModeState::Won;
  handler->StartGamePlay();
  EXPECT_EQ(StringsScript::classicModeState(), ClassicModeState::Won);
  w.RunSeconds(0.5f);
  EXPECT_EQ(starts, 1);
}

TEST_F(StartCamera, WithoutMovePointsTheLevelHoldsUntilSkipped) {
  // Emptied before the first frame runs, so there is no flight whose landing could end Hold.
  handler->listOfMovePoints.clear();
  w.RunSeconds(1);
  EXPECT_EQ(StringsScript::classicModeState(), ClassicModeState::Hold);
  handler->CancelAnimation();
  EXPECT_EQ(StringsScript::classicModeState(), ClassicModeState::Play);
}

}  // namespace
}  // namespace classiclevels
