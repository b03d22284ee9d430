// Touches made from raw pointer events: phases across frames, several fingers, presses and lifts
// squeezed into one frame, cancels, the mouse view of finger 0, axes and typed text.
#include <gtest/gtest.h>

#include <string>

#include "engine/input/InstallInput.h"
#include "platform/runtime/World.h"

namespace {

using platform::Input;
using platform::TouchPhase;
using platform::Vec2;

// Drives the input through a scripted source and checks the touches that come out, frame by frame.
// Script commands take effect when the world runs a frame, and Frame() does that before writing
// the touches as text such as "3M 1B", with a letter from this function for each phase. Each call
// to Frame() therefore advances time by 1/60 s and can't be repeated just to look again. The
// script must be installed before Input is looked up, which the order of the fixture's members
// ensures.
char Letter(TouchPhase phase) {
  switch (phase) {
    case TouchPhase::Began: return 'B';
    case TouchPhase::Moved: return 'M';
    case TouchPhase::Stationary: return 'S';
    case TouchPhase::Ended: return 'E';
    case TouchPhase::Canceled: return 'C';
  }
  return '?';
}

class TouchPhaseTest : public ::testing::Test {
 protected:
  // The touches of the frame, oldest first: "<finger><phase>" separated by spaces.
  std::string Frame() {
    world.RunFrame(1.0f / 60.0f);
    std::string out;
    for (int i = 0; i < input.touchCount(); ++i) {
      if (!out.empty()) out += ' ';
      out += std::to_string(input.GetTouch(i).fingerId) + Letter(input.GetTouch(i).phase);
    }
    return out;
  }

  platform::World world;
  engine::ScriptedInput& script = engine::InstallScriptedInput(world);
  Input& input = world.Get<Input>();
};

TEST_F(TouchPhaseTest, OneFingerLivesThroughAllPhases) {
  script.Press(0, {100, 200});
  EXPECT_EQ(Frame(), "0B");
  EXPECT_EQ(input.GetTouch(0).deltaPosition, Vec2(0, 0));
  script.MoveTo(0, {110, 230});
  EXPECT_EQ(Frame(), "0M");
  // The delta is the move since the previous frame: (110, 230) minus (100, 200).
  EXPECT_EQ(input.GetTouch(0).deltaPosition, Vec2(10, 30));
  EXPECT_EQ(input.GetTouch(0).position, Vec2(110, 230));
  EXPECT_EQ(Frame(), "0S");
  EXPECT_EQ(input.GetTouch(0).deltaPosition, Vec2(0, 0));
  script.Release(0);
  EXPECT_EQ(Frame(), "0E");
  // A release carries no position, so the ended touch keeps the last one it had.
  EXPECT_EQ(input.GetTouch(0).position, Vec2(110, 230));
  EXPECT_EQ(Frame(), "");
}

TEST_F(TouchPhaseTest, TwoFingersKeepTheirOwnPhasesOldestFirst) {
  script.Press(3, {10, 10});
  EXPECT_EQ(Frame(), "3B");
  script.Press(1, {500, 500});
  script.MoveTo(3, {12, 10});
  EXPECT_EQ(Frame(), "3M 1B");
  script.Release(3);
  EXPECT_EQ(Frame(), "3E 1S");
  // Order follows the age of the press, not the finger number: finger 3 lifted and came back, so
  // it now sorts after finger 1.
  script.Press(3, {20, 20});
  EXPECT_EQ(Frame(), "1S 3B");
  EXPECT_EQ(input.FindTouch(3)->position, Vec2(20, 20));
  EXPECT_EQ(input.FindTouch(2), nullptr);
}

TEST_F(TouchPhaseTest, EventsSqueezedIntoOneFrameAreSpreadOverFrames) {
  // A tap inside one frame: Began, then Ended on the next frame.
  script.Press(0, {50, 60});
  script.Release(0);
  EXPECT_EQ(Frame(), "0B");
  EXPECT_EQ(Frame(), "0E");
  EXPECT_EQ(Frame(), "");

  // A lift and a new press inside one frame: Ended, then the new touch Begins.
  script.Press(0, {50, 60});
  EXPECT_EQ(Frame(), "0B");
  // Three events arrive before one frame, but a finger shows one phase per frame. The old touch
  // ends first, then the new one begins at its own position and ends a frame later.
  script.Release(0);
  script.Press(0, {300, 400});
  script.Release(0);
  EXPECT_EQ(Frame(), "0E");
  EXPECT_EQ(Frame(), "0B");
  EXPECT_EQ(input.GetTouch(0).position, Vec2(300, 400));
  EXPECT_EQ(Frame(), "0E");
  EXPECT_EQ(Frame(), "");
}

TEST_F(TouchPhaseTest, CancelEndsTheTouchWithoutALift) {
  script.Press(2, {40, 40});
  EXPECT_EQ(Frame(), "2B");
  script.Cancel(2);
  EXPECT_EQ(Frame(), "2C");
  EXPECT_EQ(Frame(), "");

  script.Press(2, {40, 40});
  EXPECT_EQ(Frame(), "2B");
  // Pausing the application cancels the held finger with no script command; the cancel shows on
  // the next frame.
  world.SetApplicationPaused(true);
  EXPECT_EQ(Frame(), "2C");
}

TEST_F(TouchPhaseTest, ScriptedDragMovesInEqualSteps) {
  // Four steps over 200 units give 50 per frame. With one frame for the press and one for the
  // release, 6 frames are pending.
  script.Drag(0, {100, 100}, {100, 300}, 4);
  EXPECT_EQ(script.pendingFrames(), 6);
  EXPECT_EQ(Frame(), "0B");
  for (int step = 1; step <= 4; ++step) {
    EXPECT_EQ(Frame(), "0M");
    EXPECT_EQ(input.GetTouch(0).deltaPosition, Vec2(0, 50));
  }
  EXPECT_EQ(Frame(), "0E");
  EXPECT_EQ(input.GetTouch(0).position, Vec2(100, 300));
  EXPECT_TRUE(script.idle());
  // A command after a drag waits for the drag to end.
  script.Drag(1, {0, 0}, {10, 0}, 1);
  script.Press(2, {5, 5});
  EXPECT_EQ(Frame(), "1B");
  EXPECT_EQ(Frame(), "1M");
  EXPECT_EQ(Frame(), "1E");
  EXPECT_EQ(Frame(), "2B");
}

TEST_F(TouchPhaseTest, QuickTapsAtOnePlaceCountUp) {
  for (int expected = 1; expected <= 3; ++expected) {
    script.Press(0, {200, 200});
    script.Release(0);
    // This frame shows Began, where the tap count is read; the second Frame() shows Ended, so the
    // next tap starts as a new touch.
    Frame();
    EXPECT_EQ(input.GetTouch(0).tapCount, expected);
    Frame();
  }
  script.Wait(40);  // 0.66 s later
  script.Press(0, {200, 200});
  while (!script.idle()) Frame();
  // The loop stops on the frame that used the last command, so the new touch is still there to
  // read. The long wait broke the series and the count is back at 1.
  EXPECT_EQ(input.GetTouch(0).tapCount, 1);
}

TEST_F(TouchPhaseTest, FingerZeroIsTheMouse) {
  // Finger 1 goes down first yet presses no mouse button: the mouse follows finger number 0, not
  // the oldest touch.
  script.Press(1, {10, 10});
  Frame();
  EXPECT_FALSE(input.GetMouseButtonDown(0));

  script.Press(0, {100, 100});
  Frame();
  EXPECT_TRUE(input.GetMouseButtonDown(0));
  EXPECT_TRUE(input.GetMouseButton(0));
  EXPECT_FLOAT_EQ(input.GetAxis("Mouse Y"), 0.0f);  // the press itself moves nothing

  script.MoveTo(0, {110, 120});
  script.MoveTo(1, {500, 900});
  Frame();
  EXPECT_FALSE(input.GetMouseButtonDown(0));
  // Finger 0 moved by (10, 20) and the axes read 1 and 2, a tenth of the distance. The larger move
  // of finger 1 adds nothing.
  EXPECT_FLOAT_EQ(input.GetAxis("Mouse X"), 1.0f);
  EXPECT_FLOAT_EQ(input.GetAxis("Mouse Y"), 2.0f);
  EXPECT_EQ(input.mousePosition(), Vec2(110, 120));

  script.Release(0);
  Frame();
  EXPECT_TRUE(input.GetMouseButtonUp(0));
  EXPECT_FALSE(input.GetMouseButton(0));
  Frame();
  EXPECT_FALSE(input.GetMouseButtonUp(0));

  // Hovering moves the pointer axes but makes no touch.
  script.MoveTo(0, {110, 100});
  // Finger 0 is up, so the only touch is finger 1, held since the start. The pointer went from y =
  // 120 to 100, hence -2.
  EXPECT_EQ(Frame(), "1S");
  EXPECT_FLOAT_EQ(input.GetAxis("Mouse Y"), -2.0f);
  EXPECT_FLOAT_EQ(input.GetAxis("Not An Axis"), 0.0f);
}

TEST_F(TouchPhaseTest, TypedTextLastsOneFrame) {
  // Both strings are typed before one frame and must arrive joined in order. The last character
  // takes two bytes in UTF-8, so the text can't be handled as one byte per character.
  script.Type("na");
  script.Type("m\xC3\xA9");
  Frame();
  EXPECT_EQ(input.inputString(), "nam\xC3\xA9");
  Frame();
  EXPECT_EQ(input.inputString(), "");
}

TEST_F(TouchPhaseTest, TextInputRequestsReachTheSource) {
  // The request travels the other way, from Input to the source, and no frame has to run in
  // between.
  input.SetTextInputActive(true);
  EXPECT_TRUE(script.textInputActive());
  input.SetTextInputActive(false);
  EXPECT_FALSE(script.textInputActive());
}

}  // namespace
