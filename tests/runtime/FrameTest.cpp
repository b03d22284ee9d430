// One frame of the world: the order of its phases, the clock it advances, and the physics steps
// it runs at a fixed step of game time.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "Probe.h"

using namespace platform;
using runtime_test::Journal;
using runtime_test::Probe;
using ::testing::ElementsAre;
using Entries = std::vector<std::string>;

namespace {

// A system that writes the phases it hears into the same journal as the probes.
class PhaseRecorder : public WorldSystem {
 public:
  explicit PhaseRecorder(Journal& journal) : journal_(journal) {}
  void OnInput() override { journal_.Add("system.OnInput"); }
  void OnPhysicsStep(float step) override { journal_.Add("system.OnPhysicsStep"); }
  void OnTweens() override { journal_.Add("system.OnTweens"); }
  void OnAnimation() override { journal_.Add("system.OnAnimation"); }
  void OnRender() override { journal_.Add("system.OnRender"); }
  void OnEndOfFrame() override { journal_.Add("system.OnEndOfFrame"); }
  void OnApplicationPause(bool paused) override { journal_.Add(paused ? "system.Pause" : "system.Resume"); }

 private:
  Journal& journal_;
};

// The wait comes before the mark, so each entry stands for a resumption and not for the start of
// the routine. The coroutine holds the journal by reference across its waits, so the journal must
// outlive it.
Routine MarkEachFrame(Journal& journal) {
  for (;;) {
    co_await NextFrame{};
    journal.Add("routine.Resume");
  }
}

// Counts physics steps and checks the clock each step sees.
struct StepCounter : Component {
  int steps = 0;
  // Latched: one step with a wrong clock leaves it false for the rest of the run.
  bool clockRight = true;
  void FixedUpdate() override {
    ++steps;
    const Time& t = world().time();
    // The comparison is exact on purpose: inside a step deltaTime is the fixed step itself, not a
    // computed value close to it.
    clockRight = clockRight && t.inFixedStep && t.deltaTime == t.fixedDeltaTime;
  }
};

TEST(Frame, PhasesRunInEngineOrder) {
  Journal journal;
  World world;
  world.Provide(std::make_unique<PhaseRecorder>(journal));
  Probe& probe = world.CreateGameObject("probe").AddComponent<Probe>(journal, "probe");
  probe.onStart = [&](Probe& self) { self.StartCoroutine(MarkEachFrame(journal)); };
  probe.onLateUpdate = [&](Probe& self) {
    // The frame count already includes the running frame, so this fires in the second one. That
    // puts OnDisable and OnDestroy into the compared journal, between rendering and the end of the
    // frame.
    if (world.time().frameCount == 2) world.Destroy(self.gameObject());
  };
  // This frame takes Start and launches the routine. At 0.02 s a frame holds exactly one physics
  // step, hence the single FixedUpdate in the next one.
  world.RunFrame(0.02f);
  journal.Clear();
  world.RunFrame(0.02f);
  EXPECT_EQ(journal.entries(),
            (Entries{"system.OnInput", "probe.FixedUpdate", "system.OnPhysicsStep", "probe.Update", "routine.Resume",
                     "system.OnTweens", "system.OnAnimation", "probe.LateUpdate", "system.OnRender", "probe.OnDisable",
                     "probe.OnDestroy", "system.OnEndOfFrame"}));

  journal.Clear();
  world.SetApplicationPaused(true);
  // The probe was destroyed in the frame before, so the system alone hears the pause.
  EXPECT_EQ(journal.entries(), (Entries{"system.Pause"}));
}

// Components with a callback for only some passes, among ones with none: each pass calls exactly
// the components that have its callback, in creation order, frame after frame, and one enabled
// from inside a pass still runs later in that pass.
struct Part : Component {
  Part(Journal& j, std::string l) : journal(j), label(std::move(l)) {}
  void Note(const char* moment) { journal.Add(label + "." + moment); }
  Journal& journal;
  std::string label;
};
struct UpdateOnly : Part {
  using Part::Part;
  // Runs inside the Update pass, after the note, so a change it makes to other components falls in
  // the middle of that pass.
  std::function<void()> onUpdate;
  void Update() override {
    Note("Update");
    if (onUpdate) onUpdate();
  }
};
struct LateOnly : Part {
  using Part::Part;
  void LateUpdate() override { Note("LateUpdate"); }
};
struct FixedOnly : Part {
  using Part::Part;
  void FixedUpdate() override { Note("FixedUpdate"); }
};
struct NoCallbacks : Component {};

TEST(Frame, EachPassCallsOnlyTheComponentsWithItsCallbackInCreationOrder) {
  Journal journal;
  World world;
  GameObject& object = world.CreateGameObject("parts");
  object.AddComponent<NoCallbacks>();
  UpdateOnly& a = object.AddComponent<UpdateOnly>(journal, "a");
  object.AddComponent<NoCallbacks>();
  object.AddComponent<LateOnly>(journal, "b");
  object.AddComponent<FixedOnly>(journal, "c");
  object.AddComponent<Probe>(journal, "d");
  object.AddComponent<NoCallbacks>();
  UpdateOnly& e = object.AddComponent<UpdateOnly>(journal, "e");
  world.RunFrame(0.02f);
  // By now e has had its Start in the first frame, so enabling it again does not make it wait for
  // another frame.
  e.SetEnabled(false);
  for (long long frame = 2; frame <= 4; ++frame) {
    SCOPED_TRACE(frame);
    journal.Clear();
    // The Update of a comes before e's place in creation order, so e still runs in the same pass.
    // Frame 2 therefore expects a and d, and frames 3 and 4 expect a, d and e.
    if (frame == 3) a.onUpdate = [&] { e.SetEnabled(true); };
    world.RunFrame(0.02f);
    const Entries updates = frame < 3 ? Entries{"a", "d"} : Entries{"a", "d", "e"};
    EXPECT_EQ(journal.Of("FixedUpdate"), (Entries{"c", "d"}));
    EXPECT_EQ(journal.Of("Update"), updates);
    EXPECT_EQ(journal.Of("LateUpdate"), (Entries{"b", "d"}));
  }
}

TEST(Frame, ProvidedSystemsAreFoundByTheirType) {
  World world;
  // A missing system is null from TryGet but a std::logic_error from Get.
  PhaseRecorder* missing = world.TryGet<PhaseRecorder>();
  EXPECT_EQ(missing, nullptr);
  EXPECT_THROW(world.Get<PhaseRecorder>(), std::logic_error);
  Journal journal;
  // Ownership passes to the world with the unique_ptr; the reference returned is to the same
  // object that Get finds.
  PhaseRecorder& recorder = world.Provide(std::make_unique<PhaseRecorder>(journal));
  EXPECT_EQ(&world.Get<PhaseRecorder>(), &recorder);
}

TEST(Time, DefaultsAndTheClockOfAFrame) {
  World world;
  // A reference and not a copy, so the checks below read the clock as each frame leaves it.
  const Time& t = world.time();
  EXPECT_FLOAT_EQ(t.fixedDeltaTime, 0.02f);
  EXPECT_FLOAT_EQ(t.timeScale, 1);
  EXPECT_EQ(t.targetFrameRate, -1);
  EXPECT_EQ(t.frameCount, 0);

  world.RunFrame(0.1f);
  EXPECT_EQ(t.frameCount, 1);
  EXPECT_FLOAT_EQ(t.deltaTime, 0.1f);
  EXPECT_FLOAT_EQ(t.unscaledDeltaTime, 0.1f);

  world.time().timeScale = 0.5f;
  world.RunFrame(0.1f);
  EXPECT_FLOAT_EQ(t.deltaTime, 0.05f);
  // Game time adds 0.1 s at full scale and 0.1 × 0.5 = 0.05 s at half scale, while unscaled time
  // adds 0.1 s twice.
  EXPECT_NEAR(t.time, 0.15, 1e-6);
  EXPECT_NEAR(t.unscaledTime, 0.2, 1e-6);
  EXPECT_FALSE(t.inFixedStep);
}

TEST(Time, ALongFrameAdvancesGameTimeByTheMaximumDeltaOnly) {
  World world;
  world.RunFrame(2.0f);
  EXPECT_FLOAT_EQ(world.time().deltaTime, 1.0f / 3.0f);
  EXPECT_FLOAT_EQ(world.time().unscaledDeltaTime, 2.0f);
  EXPECT_NEAR(world.time().time, 1.0 / 3.0, 1e-6);
  EXPECT_NEAR(world.time().unscaledTime, 2.0, 1e-6);

  world.time().maximumDeltaTime = 0.1f;
  world.time().timeScale = 0.5f;
  world.RunFrame(2.0f);
  // The cap applies before the scale: 2 s is cut to 0.1 s and then halved to 0.05 s. Scaling first
  // would give 1 s, cut to 0.1 s.
  EXPECT_FLOAT_EQ(world.time().deltaTime, 0.05f);
}

TEST(Time, PhysicsStepsAtAFixedStepOfGameTime) {
  const struct {
    float frameTime;
    float timeScale;
    int frames;
    // Total over the run: frames × the capped frame time × scale ÷ 0.02. For example, 120 frames
    // of 1/60 s at scale 0.05 make 0.1 s of game time, which is 5 steps.
    int steps;
  } cases[] = {
      {0.02f, 1, 10, 10},    {1.0f / 60, 1, 60, 50},     {1.0f / 30, 1, 30, 50},
      {0.04f, 1, 5, 10},     {0.5f, 1, 3, 50},            // each frame clamped to 1/3 s: 16 or 17 steps, never dropped
      {0.02f, 0.5f, 10, 5},  {1.0f / 60, 0.05f, 120, 5},  // slow motion slows physics
      {1.0f / 60, 0, 60, 0}, {0.02f, 2, 10, 20},         {1.0f / 144, 1, 144, 50},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "frame " << c.frameTime << " s, scale " << c.timeScale);
    World world;
    StepCounter& counter = world.CreateGameObject("c").AddComponent<StepCounter>();
    world.time().timeScale = c.timeScale;
    int most = 0;
    for (int i = 0; i < c.frames; ++i) {
      const int before = counter.steps;
      world.RunFrame(c.frameTime);
      // Keeps the largest number of steps taken by a single frame, which the totals alone would
      // not reveal.
      most = std::max(most, counter.steps - before);
    }
    EXPECT_EQ(counter.steps, c.steps);
    EXPECT_TRUE(counter.clockRight);
    EXPECT_NEAR(world.time().fixedTime, c.steps * 0.02, 1e-5);
    // Steps are spread evenly: never more than the frame's game time holds, rounded up.
    const float perFrame = std::min(c.frameTime, world.time().maximumDeltaTime) * c.timeScale / 0.02f;
    // The small allowance keeps float rounding from turning a quotient just above 1 into 2. A
    // frame of 1/60 s holds 0.83 steps and may run 1; one of 0.5 s, cut to 1/3 s, holds 16.67 and
    // may run 17; at scale 0 the limit is 0.
    EXPECT_LE(most, static_cast<int>(std::ceil(perFrame - 1e-4f)));
  }
}

TEST(Time, StepPatternAtSixtyFramesASecond) {
  World world;
  StepCounter& counter = world.CreateGameObject("c").AddComponent<StepCounter>();
  std::vector<int> perFrame;
  for (int i = 0; i < 6; ++i) {
    const int before = counter.steps;
    world.RunFrame(1.0f / 60);
    perFrame.push_back(counter.steps - before);
  }
  // Unspent game time carries over. The first 0.0167 s is short of a step; the second frame brings
  // it to 0.0333 s, runs one step and leaves 0.0133 s. The remainder shrinks by 0.0033 s a frame
  // until the sixth uses it up: 5 steps in 0.1 s.
  EXPECT_THAT(perFrame, ElementsAre(0, 1, 1, 1, 1, 1));
}

}  // namespace
