/*
 * Steps a world through fixed frames and checks what its tweens have written to transforms and
 * captured values, and which callbacks have run. Each test gets a new world with the tween system
 * installed and one object to move. Tweens advance only inside RunFrame, while Kill, Complete and
 * Restart on a handle take effect at once, between frames. Expected values follow from elapsed
 * time divided by duration, passed through the ease.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/tween/InstallTweens.h"
#include "platform/object/Component.h"
#include "platform/runtime/World.h"
#include "platform/tween/Tweens.h"

namespace platform {
namespace {

// Ten frames make one second, so a linear one-second tween covers a tenth of its way per frame.
constexpr float kFrame = 0.1f;

class TweenTest : public ::testing::Test {
 protected:
  TweenTest() : tweens(engine::InstallTweens(world)), object(world.CreateGameObject("mover")) {}

  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.RunFrame(kFrame);
  }
  Transform& transform() { return object.transform(); }

  // Declared first because members are initialised in declaration order and both references below
  // are obtained from the world.
  World world;
  Tweens& tweens;
  GameObject& object;
};

struct Marker : Component {};

// The last frame must land on the target itself, hence the exact comparison: ten steps of 0.1f do
// not add up to exactly 1 in float, and that rounding may neither leave the object short nor delay
// the callback by a frame.
TEST_F(TweenTest, MoveEndsExactlyAtItsDurationAndCompletesOnce) {
  int completions = 0;
  tweens.Move(transform(), Vec3(10, 0, 0), 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
  Frames(5);
  EXPECT_NEAR(transform().position().x, 5.0f, 1e-4f);
  Frames(4);
  EXPECT_LT(transform().position().x, 10.0f);
  EXPECT_EQ(completions, 0);
  Frames(1);
  EXPECT_EQ(transform().position(), Vec3(10, 0, 0));
  EXPECT_EQ(completions, 1);
  Frames(3);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(tweens.activeCount(), 0u);
}

// OutQuad at half time gives 1 - 0.5 * 0.5 = 0.75, and 0.75 * 4 = 3; a linear ease would give 2.
TEST_F(TweenTest, DefaultEaseIsOutQuad) {
  tweens.MoveLocal(transform(), Vec3(0, 4, 0), 1.0f);
  Frames(5);
  EXPECT_NEAR(transform().localPosition().y, 3.0f, 1e-4f);
}

TEST_F(TweenTest, DelayWaitsAndReadsTheStartValueWhenItEnds) {
  tweens.Move(transform(), Vec3(10, 0, 0), 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
  Frames(3);
  transform().SetPosition(Vec3(2, 0, 0));  // moved during the delay: the tween starts from here
  Frames(2);
  EXPECT_NEAR(transform().position().x, 2.0f, 1e-4f);
  // Half of the way from 2 to 10 is 6. Had the start been read when the tween was created, at 0,
  // this would be 5.
  Frames(5);
  EXPECT_NEAR(transform().position().x, 6.0f, 1e-4f);
  Frames(5);
  EXPECT_EQ(transform().position().x, 10.0f);
}

// Two passes of ten frames each run from scale 1 to 2. Frame 10 ends the first pass without
// completing, frame 11 is back at 1.1, and OnComplete runs once, after frame 20. OnUpdate runs on
// every one of the 20 frames, the last included.
TEST_F(TweenTest, LoopsRestartFromTheStartValue) {
  int completions = 0;
  std::vector<float> seen;
  tweens.Scale(transform(), 2.0f, 1.0f)
      .SetEase(Ease::Linear)
      .SetLoops(2)
      .OnUpdate([&] { seen.push_back(transform().localScale().x); })
      .OnComplete([&] { ++completions; });
  Frames(15);
  EXPECT_NEAR(transform().localScale().x, 1.5f, 1e-4f);
  EXPECT_EQ(completions, 0);
  Frames(5);
  EXPECT_EQ(transform().localScale().x, 2.0f);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(seen.size(), 20u);
  EXPECT_NEAR(seen[10], 1.1f, 1e-4f);  // first frame of the second pass
}

// A loop count of -1 repeats without end: 50 frames are 5 seconds, over sixteen passes of 0.3.
TEST_F(TweenTest, InfiniteLoopsNeverComplete) {
  bool completed = false;
  const Tween tween =
      tweens.MoveLocal(transform(), Vec3(1, 0, 0), 0.3f).SetLoops(-1).OnComplete([&] { completed = true; });
  Frames(50);
  EXPECT_TRUE(tween.IsPlaying());
  EXPECT_FALSE(completed);
}

TEST_F(TweenTest, KillStopsWhereItIsWhileCompleteJumpsToTheEnd) {
  int completions = 0;
  const Tween killed =
      tweens.MoveLocal(transform(), Vec3(10, 0, 0), 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
  Frames(3);
  killed.Kill();
  Frames(3);
  EXPECT_NEAR(transform().localPosition().x, 3.0f, 1e-4f);
  EXPECT_EQ(completions, 0);
  EXPECT_FALSE(killed.IsActive());

  GameObject& other = world.CreateGameObject("other");
  const Tween completed =
      tweens.MoveLocal(other.transform(), Vec3(0, 5, 0), 1.0f).SetDelay(2).OnComplete([&] { ++completions; });
  Frames(1);
  completed.Complete();  // still in its delay: jumps to the end all the same
  EXPECT_EQ(other.transform().localPosition(), Vec3(0, 5, 0));
  EXPECT_EQ(completions, 1);
  // The tween has already finished, so neither call may run its callback a second time.
  completed.Complete();
  completed.Kill(true);
  EXPECT_EQ(completions, 1);

  const Tween finishing = tweens.MoveLocal(other.transform(), Vec3(0, 0, 0), 1.0f).OnComplete([&] { ++completions; });
  // Kill(true) completes before it kills: the end value is written and the callback runs, with no
  // frame in between.
  finishing.Kill(true);
  EXPECT_EQ(other.transform().localPosition(), Vec3(0, 0, 0));
  EXPECT_EQ(completions, 2);

  tweens.Scale(transform(), 3.0f, 1.0f).OnComplete([&] { ++completions; });
  tweens.Scale(other.transform(), 3.0f, 1.0f).OnComplete([&] { ++completions; });
  // Kill and KillAll return how many tweens they ended. The plain Kill leaves the other object at
  // scale 1 with no callback, so only one tween is left for KillAll(true), which jumps it to 3 and
  // raises completions from 2 to 3.
  EXPECT_EQ(tweens.Kill(other), 1);
  EXPECT_EQ(tweens.KillAll(true), 1);
  EXPECT_EQ(transform().localScale(), Vec3(3));
  EXPECT_EQ(other.transform().localScale(), Vec3(1));
  EXPECT_EQ(completions, 3);
}

// SetUpdate(true) puts a tween on unscaled time. With the scale at 0 it still covers 0.5 in five
// frames while the other stands still; at 0.5, two more frames add 0.2 to it but only 2 * 0.1 *
// 0.5 = 0.1 to the other.
TEST_F(TweenTest, RealTimeTweenRunsWhileTheGameIsStopped) {
  GameObject& other = world.CreateGameObject("other");
  tweens.MoveLocal(transform(), Vec3(1, 0, 0), 1.0f).SetEase(Ease::Linear).SetUpdate(true);
  tweens.MoveLocal(other.transform(), Vec3(1, 0, 0), 1.0f).SetEase(Ease::Linear);
  world.time().timeScale = 0;
  Frames(5);
  EXPECT_NEAR(transform().localPosition().x, 0.5f, 1e-4f);
  EXPECT_EQ(other.transform().localPosition().x, 0.0f);
  world.time().timeScale = 0.5f;
  Frames(2);
  EXPECT_NEAR(transform().localPosition().x, 0.7f, 1e-4f);
  EXPECT_NEAR(other.transform().localPosition().x, 0.1f, 1e-4f);
}

// On scaled time the ramp would slow itself down as it lowers the scale. On real time 0.75 seconds
// are over within eight frames. The null target ties it to no object.
TEST_F(TweenTest, SlowMotionRampWritesTheTimeScaleOnRealTime) {
  tweens.Value(nullptr, 1.0f, 0.05f, 0.75f, [this](float v) { world.time().timeScale = v; }).SetUpdate(true);
  Frames(3);
  EXPECT_GT(world.time().timeScale, 0.05f);
  Frames(5);
  EXPECT_FLOAT_EQ(world.time().timeScale, 0.05f);
}

// Covers both kinds of target, a whole object and a single component whose object lives on. The
// handles must be inactive right after Destroy, before another frame runs, and a later Complete
// must not call back.
TEST_F(TweenTest, DestroyedTargetKillsItsTweens) {
  bool completed = false;
  const Tween onObject = tweens.Move(transform(), Vec3(5, 0, 0), 1.0f).OnComplete([&] { completed = true; });
  Marker& marker = world.CreateGameObject("holder").AddComponent<Marker>();
  float value = 0;
  const Tween onComponent = tweens.To(
      &marker, [&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f);
  Frames(2);
  world.Destroy(object);
  world.Destroy(marker);
  EXPECT_FALSE(onObject.IsActive());
  EXPECT_FALSE(onComponent.IsActive());
  const float frozen = value;
  Frames(20);
  onObject.Complete();
  EXPECT_FALSE(completed);
  EXPECT_EQ(value, frozen);
  EXPECT_EQ(tweens.activeCount(), 0u);
}

// Only the parent is switched off, yet the child's tween dies with it. Switching it on again does
// not resume the tween, so the child stays where it was.
TEST_F(TweenTest, DeactivationKillsTheTweensBelow) {
  GameObject& child = world.CreateGameObject("child", &transform());
  const Tween tween = tweens.MoveLocal(child.transform(), Vec3(5, 0, 0), 1.0f);
  Frames(2);
  const Vec3 reached = child.transform().localPosition();
  object.SetActive(false);
  Frames(1);
  object.SetActive(true);
  Frames(10);
  EXPECT_FALSE(tween.IsActive());
  EXPECT_EQ(child.transform().localPosition(), reached);
}

TEST_F(TweenTest, ATweenStartedInACallbackAdvancesFromTheNextFrame) {
  tweens.MoveLocal(transform(), Vec3(1, 0, 0), 0.5f).SetEase(Ease::Linear).OnComplete([this] {
    tweens.MoveLocal(transform(), Vec3(1, 1, 0), 0.5f).SetEase(Ease::Linear);
  });
  // The first tween ends on frame 5 and its callback starts the second, which must not move in
  // that same frame: y is still 0. Frame 6 brings 0.1 / 0.5 = 0.2.
  Frames(5);
  EXPECT_EQ(transform().localPosition(), Vec3(1, 0, 0));
  Frames(1);
  EXPECT_NEAR(transform().localPosition().y, 0.2f, 1e-4f);
  Frames(4);
  EXPECT_EQ(transform().localPosition(), Vec3(1, 1, 0));
}

TEST_F(TweenTest, RotateReachesEulerTarget) {
  tweens.Rotate(transform(), Vec3(0, 90, 0), 0.5f);
  Frames(5);
  EXPECT_LT(math::Angle(transform().rotation(), math::Euler(0, 90, 0)), 0.01f);
}

// A paused tween stays active but is not playing, and the three paused frames do not count towards
// its time. Restart writes the start value at once and also lifts the pause, so two frames later x
// is 0.2, not 0.4.
TEST_F(TweenTest, PauseHoldsAndRestartBeginsAgain) {
  const Tween tween = tweens.MoveLocal(transform(), Vec3(1, 0, 0), 1.0f).SetEase(Ease::Linear).SetLoops(-1);
  Frames(4);
  tween.Pause();
  EXPECT_FALSE(tween.IsPlaying());
  EXPECT_TRUE(tween.IsActive());
  Frames(3);
  EXPECT_NEAR(transform().localPosition().x, 0.4f, 1e-4f);
  tween.Restart();
  EXPECT_EQ(transform().localPosition().x, 0.0f);
  Frames(2);
  EXPECT_NEAR(transform().localPosition().x, 0.2f, 1e-4f);
}

// A world's slots are made with it; its first tweens still take them as they start, so tweens
// that end on one frame call back in the order they were started.
TEST_F(TweenTest, AWorldsFirstTweensEndingTogetherCompleteInStartOrder) {
  std::vector<int> completed;
  for (int i = 0; i < 5; ++i) {
    // i is captured by value because the callbacks run after the loop has ended.
    tweens.Value(&object, 0.0f, 1.0f, 0.3f, [](float) {}).OnComplete([&completed, i] { completed.push_back(i); });
  }
  Frames(3);
  EXPECT_EQ(completed, (std::vector<int>{0, 1, 2, 3, 4}));
}

// The first tween is over after two frames, so its handle is stale when the second starts. Kill
// and Complete through it must leave the newer tween alone.
TEST_F(TweenTest, StaleHandleDoesNotReachATweenThatReusesItsSlot) {
  const Tween first = tweens.MoveLocal(transform(), Vec3(1, 0, 0), 0.2f);
  Frames(3);
  const Tween second = tweens.MoveLocal(transform(), Vec3(0, 0, 0), 1.0f);
  first.Kill();
  first.Complete();
  EXPECT_TRUE(second.IsActive());
  EXPECT_FALSE(first.IsActive());
}

TEST_F(TweenTest, CompletingTheRunningPulseAndRestartingEndsAtItsScale) {
  // A locked button pulses twice; a second tap finishes the running pulse first.
  Tween pulse;
  const auto tap = [&] {
    // On the first tap the handle is still empty and this does nothing. On the second it runs the
    // old callback, which puts the scale back to 1 before the new pulse starts; otherwise the new
    // one would start from an enlarged button.
    pulse.Complete();
    pulse =
        tweens.Scale(transform(), 1.15f, 0.25f).SetLoops(2).OnComplete([this] { transform().SetLocalScale(Vec3(1)); });
  };
  tap();
  Frames(2);
  tap();
  EXPECT_EQ(transform().localScale(), Vec3(1));
  Frames(2);
  EXPECT_GT(transform().localScale().x, 1.0f);
  // Two passes of 0.25 seconds take five frames, so ten more are ample.
  Frames(10);
  EXPECT_EQ(transform().localScale(), Vec3(1));
  EXPECT_FALSE(pulse.IsActive());
}

}  // namespace
}  // namespace platform
