/*
 * Runs the Animation component in frames of 0.1 s and reads the result from the arm's x. The cases
 * cover automatic play, freezing and resuming, clip ends with their events, and the wrap modes.
 */
#include "AnimationFixture.h"
#include "platform/animation/Animation.h"

namespace platform {
namespace {

using AnimationPlayerTest = AnimationFixture;

TEST_F(AnimationPlayerTest, DefaultClipPlaysWhenEnabled) {
  root.SetActive(false);
  Animation& player = root.AddComponent<Animation>();
  player.AddClip(Slide("Idle", 0, 1, 1, WrapMode::Loop));
  // A later clip does not replace the default: the first one added is what starts on enabling.
  player.AddClip(Slide("Target", 5, 6, 1));
  EXPECT_FALSE(player.isPlaying());
  root.SetActive(true);
  EXPECT_TRUE(player.IsPlaying("Idle"));
  EXPECT_EQ(player.clip()->name(), "Idle");
  // 1.5 s into a looping clip of 1 s leaves 0.5 s, and so x = 0.5.
  Frames(15);
  EXPECT_NEAR(armX(), 0.5f, 1e-4f);  // looped once

  root.SetActive(false);
  EXPECT_FALSE(player.isPlaying());
  player.SetPlayAutomatically(false);
  root.SetActive(true);
  EXPECT_FALSE(player.isPlaying());
}

TEST_F(AnimationPlayerTest, FrozenStateResumesFromTheSavedTime) {
  Animation& player = root.AddComponent<Animation>();
  player.AddClip(Slide("Move", 0, 10, 10, WrapMode::Loop));
  Frames(30);
  AnimationState& state = *player.GetState("Move");
  // Aimed at: remember the time and freeze.
  const float saved = state.time();
  state.SetSpeed(0);
  Frames(20);
  // The slide covers 1 unit a second, so 30 frames reach x = 3, and the 20 frames at speed 0 add
  // nothing.
  EXPECT_NEAR(armX(), 3.0f, 1e-3f);
  // Something else moved the state meanwhile (a hit animation); then restore and resume.
  state.SetTime(7.0f);
  // A state at speed 0 still writes its pose, so the new time shows after one frame.
  Frames(1);
  EXPECT_NEAR(armX(), 7.0f, 1e-3f);
  state.SetTime(saved);
  state.SetSpeed(1);
  player.Play("Move");  // already playing: goes on from the restored time
  Frames(5);
  // The restored 3.0 plus five frames of 0.1 s; a restart from zero would give 0.5.
  EXPECT_NEAR(armX(), 3.5f, 1e-3f);
}

TEST_F(AnimationPlayerTest, OnceStopsAtTheEndAndKeepsTheLastPose) {
  Animation& player = root.AddComponent<Animation>();
  player.SetPlayAutomatically(false);
  player.AddClip(Slide("HeaderTopBarDown", 0, 4, 0.5f));
  player.AddClip(Slide("HeaderTopBarUp", 4, 0, 0.5f));
  int ended = 0;
  auto clipWithEvent = Slide("Toast", 0, 1, 0.3f);
  // The event lies exactly on the clip's end, so it has to fire in the frame that also stops the
  // clip.
  clipWithEvent->Event(0.3f, "DeActiveToast");
  player.AddClip(clipWithEvent);
  player.SetEventHandler("DeActiveToast", [&] { ++ended; });

  EXPECT_TRUE(player.Play("HeaderTopBarDown"));
  Frames(6);
  EXPECT_FALSE(player.isPlaying());
  EXPECT_EQ(armX(), 4.0f);
  // Stopping at the end rewinds the state's time, while the arm keeps the final pose.
  EXPECT_EQ(player.GetState("HeaderTopBarDown")->time(), 0.0f);

  player.Play("HeaderTopBarUp");
  Frames(2);
  player.Play("Toast");  // stops the slide where it is
  EXPECT_FALSE(player.IsPlaying("HeaderTopBarUp"));
  Frames(5);
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(player.Play("Missing"));
}

// One row of the table: the x expected after the given number of frames of a 1 s slide from 0 to
// 1, and whether the player still counts as playing.
struct WrapCase {
  WrapMode mode;
  int frames;
  float x;
  bool playing;
};

class WrapModes : public AnimationFixture, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(WrapModes, ShapeTimeBeyondTheEnd) {
  const WrapCase& c = GetParam();
  Animation& player = root.AddComponent<Animation>();
  player.AddClip(Slide("Clip", 0, 1, 1, c.mode));
  Frames(c.frames);
  EXPECT_NEAR(armX(), c.x, 1e-4f);
  EXPECT_EQ(player.isPlaying(), c.playing);
}

INSTANTIATE_TEST_SUITE_P(Table, WrapModes,
                         ::testing::Values(WrapCase{WrapMode::Once, 13, 1.0f, false},
                                           WrapCase{WrapMode::Loop, 13, 0.3f, true},
                                           WrapCase{WrapMode::PingPong, 13, 0.7f, true},
                                           WrapCase{WrapMode::ClampForever, 13, 1.0f, true}));

}  // namespace
}  // namespace platform
