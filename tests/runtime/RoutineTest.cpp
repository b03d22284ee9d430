// Delayed routines: every kind of wait, nesting, stopping from outside and inside, their end
// with their object, and failures that end only the routine that failed.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "Probe.h"
#include "engine/runtime/RoutineScheduler.h"

using namespace platform;
using runtime_test::kFrame;
using runtime_test::LogCapture;
using ::testing::ElementsAre;

namespace {

// Runs routines in a world frame by frame and records the frame at which each passes its marks.
// Starting a routine runs it at once up to its first wait; after that, RunFrame resumes it when
// its wait is over. Guards placed among a routine's locals show when its coroutine frame is
// released, whether it finished, failed, was stopped or lost its object. The scheduler's running
// count then shows that nothing was left behind.
struct Owner : Component {};

// Sets its flag when the routine frame holding it is destroyed.
struct Guard {
  // A reference, so the flag must outlive the routine whose frame holds the guard.
  bool& released;
  ~Guard() { released = true; }
};

// Frames at which a routine passed its marks, by name.
struct Marks {
  // The two vectors run in parallel: Hit appends to both, and entry i of one belongs to entry i of
  // the other.
  std::vector<std::string> names;
  std::vector<long long> frames;
  void Hit(const World& world, std::string name) {
    names.push_back(std::move(name));
    frames.push_back(world.time().frameCount);
  }
  // Gives the first frame recorded under the name. Absence is -1 because 0 is a real answer: a
  // mark passed before the first RunFrame is recorded at frame 0.
  long long FrameOf(std::string_view name) const {
    for (std::size_t i = 0; i < names.size(); ++i) {
      if (names[i] == name) return frames[i];
    }
    return -1;
  }
};

// The world and marks are kept by reference across the wait, so both must outlive the routine; the
// seconds are copied into the coroutine frame.
Routine WaitGameSeconds(World& world, Marks& marks, float seconds) {
  co_await WaitForSeconds{seconds};
  marks.Hit(world, "game");
}

Routine WaitRealSeconds(World& world, Marks& marks, float seconds) {
  co_await WaitForSecondsRealtime{seconds};
  marks.Hit(world, "real");
}

// The wait precedes the mark, so a count of 3 started before the first frame marks frames 1, 2 and
// 3.
Routine Frames(World& world, Marks& marks, int count) {
  for (int i = 0; i < count; ++i) {
    co_await NextFrame{};
    marks.Hit(world, "frame");
  }
}

// What an endless routine did: frames seen, and whether its frame was released.
struct Tally {
  // Counts resumptions, not the start: a routine that was started but never resumed leaves it at
  // 0.
  int ticks = 0;
  bool released = false;
};

// The loop has no exit, so the guard can fire only when something outside destroys the coroutine
// frame.
Routine Forever(Tally& tally) {
  Guard guard{tally.released};
  for (;;) {
    co_await NextFrame{};
    ++tally.ticks;
  }
}

struct RoutineTest : ::testing::Test {
  // Declared before the world: routines still running at its end release their locals into these.
  Marks marks;
  Tally a, b, c;
  World world;
  LogCapture log{world};
  Owner& owner = world.CreateGameObject("owner").AddComponent<Owner>();
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) world.RunFrame(kFrame);
  }
  std::size_t Running() { return world.routines().runningCount(); }
};

TEST_F(RoutineTest, GameSecondWaitsFollowTheTimeScale) {
  const struct {
    float timeScale;
    // Each frame adds 1/60 s times the scale: at 0.5 that is 1/120 s, so one second takes 120
    // frames.
    long long frame;  // at which a one-second wait started before the first frame ends
  } cases[] = {{1, 60}, {0.5f, 120}, {2, 30}};
  for (const auto& scaled : cases) {
    SCOPED_TRACE(scaled.timeScale);
    // A separate world for each case starts its frame count at 0, so the frame of the mark equals
    // the length of the wait.
    Marks seen;
    World local;
    Owner& host = local.CreateGameObject("o").AddComponent<Owner>();
    local.time().timeScale = scaled.timeScale;
    host.StartCoroutine(WaitGameSeconds(local, seen, 1));
    for (int i = 0; i < 200; ++i) local.RunFrame(kFrame);
    EXPECT_EQ(seen.FrameOf("game"), scaled.frame);
  }
}

TEST_F(RoutineTest, TimeScaleZeroFreezesGameWaitsButNotRealOnes) {
  world.time().timeScale = 0;
  owner.StartCoroutine(WaitGameSeconds(world, marks, 0.5f));
  owner.StartCoroutine(WaitRealSeconds(world, marks, 0.5f));
  // These 300 frames are five real seconds, far beyond the half second asked for, yet no game time
  // passes.
  Run(300);
  EXPECT_THAT(marks.names, ElementsAre("real"));
  EXPECT_EQ(marks.FrameOf("real"), 30);
  world.time().timeScale = 1;
  Run(30);
  // The game wait still needs its whole half second once time moves again: 300 frozen frames plus
  // 30 running ones.
  EXPECT_EQ(marks.FrameOf("game"), 330);
}

TEST_F(RoutineTest, EveryWaitEndsOnALaterFrame) {
  // Starting at frame 3 makes "a later frame" visible: a wait that let its routine straight
  // through would leave a mark at 3, not 4.
  Run(3);
  owner.StartCoroutine(WaitGameSeconds(world, marks, 0));
  owner.StartCoroutine(WaitRealSeconds(world, marks, 0));
  // World and marks are passed as arguments rather than captured. Parameters are stored in the
  // coroutine frame, while captures would live in the lambda object, which is a temporary gone
  // before the routine resumes.
  owner.StartCoroutine([](World& w, Marks& m) -> Routine {
    co_await WaitUntil{[] { return true; }};
    m.Hit(w, "until");
    co_await WaitWhile{[] { return false; }};
    m.Hit(w, "while");
  }(world, marks));
  owner.StartCoroutine(Frames(world, marks, 3));
  Run(3);
  EXPECT_EQ(marks.FrameOf("game"), 4);
  EXPECT_EQ(marks.FrameOf("real"), 4);
  EXPECT_EQ(marks.FrameOf("until"), 4);
  // The second wait begins in frame 4 with its condition already met, and still costs one frame.
  EXPECT_EQ(marks.FrameOf("while"), 5);
  EXPECT_EQ(marks.frames.back(), 6);  // the last of three frames
  EXPECT_EQ(Running(), 0u);
}

TEST_F(RoutineTest, ConditionWaitsResumeInTheFrameTheConditionTurns) {
  bool open = false;
  int holds = 3;
  owner.StartCoroutine([](World& w, Marks& m, const bool& gate, int& count) -> Routine {
    co_await WaitUntil{[&] { return gate; }};
    m.Hit(w, "opened");
    // Counts its own checks, so it depends on being asked once a frame, beginning with the frame
    // after "opened". Frames 7 and 8 lower the count to 2 and 1 and keep waiting; frame 9 reaches
    // 0 and resumes.
    co_await WaitWhile{[&] { return --count > 0; }};
    m.Hit(w, "held");
  }(world, marks, open, holds));
  Run(5);
  EXPECT_TRUE(marks.names.empty());
  open = true;
  Run(1);
  EXPECT_EQ(marks.FrameOf("opened"), 6);
  Run(5);
  EXPECT_EQ(marks.FrameOf("held"), 9);
}

Routine Inner(World& world, Marks& marks, bool& released) {
  Guard guard{released};
  marks.Hit(world, "inner begins");
  co_await NextFrame{};
  co_await NextFrame{};
  marks.Hit(world, "inner ends");
}

Routine Outer(World& world, Marks& marks, bool& innerReleased, bool& outerReleased) {
  Guard guard{outerReleased};
  marks.Hit(world, "outer begins");
  // The child starts inside the same step, so its first mark has the same frame as the one before
  // it.
  co_await Inner(world, marks, innerReleased);
  marks.Hit(world, "outer resumes");
  co_await Inner(world, marks, innerReleased);
  marks.Hit(world, "outer ends");
}

TEST_F(RoutineTest, AwaitingARoutineRunsItToItsEndInside) {
  bool innerReleased = false, outerReleased = false;
  RoutineHandle handle = owner.StartCoroutine(Outer(world, marks, innerReleased, outerReleased));
  EXPECT_THAT(marks.names, ElementsAre("outer begins", "inner begins"));
  Run(4);
  EXPECT_THAT(marks.names, ElementsAre("outer begins", "inner begins", "inner ends", "outer resumes", "inner begins",
                                       "inner ends", "outer ends"));
  // Handing over between the levels costs no frame: in frame 2 the first child ends, the outer
  // routine resumes and the second child begins. Only the two waits in each child take time.
  EXPECT_THAT(marks.frames, ElementsAre(0, 0, 2, 2, 2, 4, 4));
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_TRUE(innerReleased && outerReleased);
}

TEST_F(RoutineTest, StoppingANestedRoutineReleasesEveryLevel) {
  bool innerReleased = false, outerReleased = false;
  RoutineHandle handle = owner.StartCoroutine(Outer(world, marks, innerReleased, outerReleased));
  // One frame leaves the first child between its two waits, so both levels are suspended when the
  // stop comes.
  Run(1);
  owner.StopCoroutine(handle);
  EXPECT_TRUE(innerReleased);
  EXPECT_TRUE(outerReleased);
  Run(5);
  EXPECT_EQ(marks.FrameOf("inner ends"), -1);
  EXPECT_EQ(Running(), 0u);
}

TEST_F(RoutineTest, AwaitingAHandleWaitsForThatRoutinesEnd) {
  RoutineHandle worker = owner.StartCoroutine(Frames(world, marks, 3));
  owner.StartCoroutine([](World& w, Marks& m, RoutineHandle awaited) -> Routine {
    co_await awaited;
    m.Hit(w, "after worker");
    co_await RoutineHandle{};  // an empty handle is already over
    m.Hit(w, "after nothing");
  }(world, marks, worker));
  Run(5);
  EXPECT_THAT(marks.names, ElementsAre("frame", "frame", "frame", "after worker", "after nothing"));
  // The worker returns right after its third mark, and the routine awaiting it resumes in that
  // same frame.
  EXPECT_EQ(marks.FrameOf("after worker"), 3);

  // A stopped routine counts as ended too.
  RoutineHandle endless = owner.StartCoroutine(Forever(a));
  owner.StartCoroutine([](World& w, Marks& m, RoutineHandle awaited) -> Routine {
    co_await awaited;
    m.Hit(w, "after stop");
  }(world, marks, endless));
  Run(2);
  owner.StopCoroutine(endless);
  Run(1);
  // Seven frames have passed when the endless routine is stopped between frames, so its waiter
  // moves on in frame 8.
  EXPECT_EQ(marks.FrameOf("after stop"), 8);
}

TEST_F(RoutineTest, StopCoroutineEndsItAtOnceAndReleasesItsLocals) {
  RoutineHandle handle = owner.StartCoroutine(Forever(a));
  Run(3);
  EXPECT_TRUE(handle.IsRunning());
  owner.StopCoroutine(handle);
  EXPECT_TRUE(a.released);
  EXPECT_FALSE(handle.IsRunning());
  Run(3);
  EXPECT_EQ(a.ticks, 3);
}

struct SelfStopper : Component {
  RoutineHandle handle;
  std::vector<int> seen;
  bool released = false;
  // StartCoroutine runs the first step of Body before it returns, so the handle is not yet stored
  // while i is 0. The stop at i == 2 comes two frames later, when the handle refers to this
  // routine.
  void Begin() { handle = StartCoroutine(Body()); }
  Routine Body() {
    Guard guard{released};
    for (int i = 0;; ++i) {
      seen.push_back(i);
      if (i == 2) StopCoroutine(handle);  // the rest of this step still runs
      seen.push_back(100 + i);
      co_await NextFrame{};
    }
  }
};

TEST_F(RoutineTest, ARoutineCanStopItself) {
  SelfStopper& stopper = world.CreateGameObject("stopper").AddComponent<SelfStopper>();
  stopper.Begin();
  Run(5);
  EXPECT_THAT(stopper.seen, ElementsAre(0, 100, 1, 101, 2, 102));
  EXPECT_TRUE(stopper.released);
  EXPECT_EQ(Running(), 0u);
}

TEST_F(RoutineTest, StopAllCoroutinesEndsOnlyThatComponentsRoutines) {
  Owner& other = world.CreateGameObject("other").AddComponent<Owner>();
  owner.StartCoroutine(Forever(a));
  owner.StartCoroutine(Forever(b));
  other.StartCoroutine(Forever(c));
  Run(2);
  owner.StopAllCoroutines();
  EXPECT_TRUE(a.released && b.released);
  Run(2);
  // Two ticks each from before the stop; the two later frames add nothing here but bring the other
  // component's routine to 4.
  EXPECT_EQ(a.ticks + b.ticks, 4);
  EXPECT_EQ(c.ticks, 4);
  EXPECT_FALSE(c.released);
}

TEST_F(RoutineTest, RoutinesEndWithTheirObjectAndSurviveWithKeptOnes) {
  world.sceneRegistry().Register(1, "One", [](World& w, Scene&) { w.CreateGameObject("local").AddComponent<Owner>(); });
  world.sceneRegistry().Register(2, "Two", [](World&, Scene&) {});
  world.LoadScene(1);
  // LoadScene only queues the request; flushing builds the scene now, so that its object can be
  // looked up below.
  world.FlushSceneLoads();
  Owner& local = *world.Find("local")->GetComponent<Owner>();
  GameObject& keeper = world.CreateGameObject("keeper");
  world.DontDestroyOnLoad(keeper);
  Owner& kept = keeper.AddComponent<Owner>();

  local.StartCoroutine(Forever(a));
  kept.StartCoroutine(Forever(b));
  Run(2);
  world.LoadScene(2);
  Run(1);  // the load happens at the end of this frame, after the routines stepped
  EXPECT_TRUE(a.released);
  EXPECT_FALSE(b.released);
  Run(3);
  // Two frames before the request and the one that carries out the load, in which routines still
  // step. The kept routine goes on for three more and reaches 6.
  EXPECT_EQ(a.ticks, 3);
  EXPECT_EQ(b.ticks, 6);
  EXPECT_EQ(Running(), 1u);
}

TEST_F(RoutineTest, ADestroyedOwnersRoutinesResumeNoMoreAndEndWithTheFrame) {
  owner.StartCoroutine(Forever(a));
  Owner& other = world.CreateGameObject("other").AddComponent<Owner>();
  other.StartCoroutine(Forever(b));
  // Covers both ways to lose an owner: this destroys only the component, the next line the whole
  // object.
  world.Destroy(owner);
  world.Destroy(other.gameObject());
  world.RunFrame(kFrame);
  EXPECT_EQ(a.ticks + b.ticks, 0);
  EXPECT_TRUE(a.released && b.released);
  EXPECT_EQ(Running(), 0u);
}

Routine Throws(World& world, Marks& marks, bool& released) {
  Guard guard{released};
  co_await NextFrame{};
  throw std::runtime_error("boom");
}

Routine AwaitsAThrower(World& world, Marks& marks, bool& released) {
  // The child's exception comes out of this co_await, so the mark below is skipped and the failure
  // ends this routine too.
  co_await Throws(world, marks, released);
  marks.Hit(world, "after failed child");
}

TEST_F(RoutineTest, AFailingRoutineLogsAndEndsAlone) {
  owner.StartCoroutine(Forever(a));
  owner.StartCoroutine(Throws(world, marks, b.released));
  owner.StartCoroutine(AwaitsAThrower(world, marks, c.released));
  owner.StartCoroutine([]() -> Routine {
    throw std::logic_error("at once");
    // Never reached, but its presence makes the lambda a coroutine. Without it the throw would
    // leave the call itself and never reach the scheduler.
    co_return;
  }());
  // Checked before any frame runs: this routine fails in the step that StartCoroutine itself
  // performs.
  EXPECT_TRUE(log.Contains("error: routine of owner failed: at once"));
  Run(3);
  // One line for the routine that throws and one for the routine awaiting a thrower: a nested
  // failure is logged once, not once per level.
  EXPECT_EQ(std::count(log.lines().begin(), log.lines().end(), "error: routine of owner failed: boom"), 2);
  EXPECT_TRUE(b.released && c.released);
  EXPECT_EQ(marks.FrameOf("after failed child"), -1);
  EXPECT_EQ(a.ticks, 3);
  EXPECT_EQ(Running(), 1u);
}

TEST_F(RoutineTest, AnInactiveObjectStartsNoRoutine) {
  owner.gameObject().SetActive(false);
  const RoutineHandle handle = owner.StartCoroutine(Forever(a));
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_EQ(Running(), 0u);
  EXPECT_TRUE(log.Contains("warning: routine not started: owner is inactive"));
}

// A routine whose locals act on the scheduler as they are released.
struct Busy : Component {
  bool startedReplacement = false;
  Tally replacement;
  struct Restarter {
    Busy& busy;
    // Runs while a coroutine frame is being destroyed, so the scheduler is called back in the
    // middle of its own clean-up. The bodies share one component, so the stop reaches the other
    // bodies and any replacement started earlier, and these releases can nest.
    ~Restarter() {
      busy.StopAllCoroutines();
      busy.startedReplacement = busy.StartCoroutine(Forever(busy.replacement)).IsRunning();
    }
  };
  Routine Body() {
    Restarter restarter{*this};
    co_await NextFrame{};
    co_await NextFrame{};
  }
};

TEST_F(RoutineTest, LocalsMayStartAndStopRoutinesAsTheyAreReleased) {
  Busy& busy = world.CreateGameObject("busy").AddComponent<Busy>();
  for (int i = 0; i < 3; ++i) busy.StartCoroutine(busy.Body());
  Run(2);  // all three end in the same step
  EXPECT_TRUE(busy.startedReplacement);
  Run(2);
  // A lower bound, because all replacements write to the same tally.
  EXPECT_GE(busy.replacement.ticks, 2);
  busy.StopAllCoroutines();
  EXPECT_TRUE(busy.replacement.released);
  EXPECT_EQ(Running(), 0u);
}

TEST_F(RoutineTest, DeactivatingItsOwnObjectEndsTheRoutineAfterTheCurrentStep) {
  int after = 0;
  owner.StartCoroutine([](GameObject& object, int& steps) -> Routine {
    co_await NextFrame{};
    object.SetActive(false);
    ++steps;  // still runs: the routine ends at its next wait
    co_await NextFrame{};
    ++steps;
  }(owner.gameObject(), after));
  // Frame 1 deactivates the object and counts one step; frames 2 and 3 must add none.
  Run(3);
  EXPECT_EQ(after, 1);
  EXPECT_EQ(Running(), 0u);
}

}  // namespace
