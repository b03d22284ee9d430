// The headless host: fixed frame time, runs by frames, seconds or condition, the scripted
// before-frame hook, scene start-up, systems, seeding and quitting.
#include <gtest/gtest.h>

#include "Probe.h"
#include "engine/host/HeadlessHost.h"

using engine::HeadlessHost;
using engine::HeadlessHostOptions;
using namespace platform;

namespace {

struct Quitter : Component {
  // Frames count from 1 inside Update, so the default of 0 never asks to quit.
  long long atFrame = 0;
  void Update() override {
    if (world().time().frameCount == atFrame) world().Quit();
  }
};

// Reads in Update what the before-frame hook wrote for the same frame.
struct InputReader : Component {
  // Borrowed, and read without a check, so it must be set before the first frame runs.
  const int* input = nullptr;
  std::vector<int> seen;
  void Update() override { seen.push_back(*input); }
};

// A plain type with no base class: what is installed in the host need not be a WorldSystem to be
// found through Get.
struct Service {
  int value = 7;
};

TEST(HeadlessHost, FramesTakeTheFixedFrameTime) {
  HeadlessHost host;
  EXPECT_FLOAT_EQ(host.options().frameTime, 1.0f / 60);
  EXPECT_EQ(host.RunFrames(10), 10);
  const Time& t = host.world().time();
  EXPECT_EQ(t.frameCount, 10);
  EXPECT_FLOAT_EQ(t.unscaledDeltaTime, 1.0f / 60);
  EXPECT_NEAR(t.unscaledTime, 10.0 / 60, 1e-6);
  EXPECT_EQ(host.framesRun(), 10);
}

TEST(HeadlessHost, RunSecondsRunsTheFramesThatMakeUpThatTime) {
  const struct {
    float frameTime;
    // A started frame counts whole, so 0.01 s at 1/60 s takes 1 frame, while 0 s takes none. The
    // rounding up must forgive float error: 0.02f lies slightly below 0.02, which makes 1 s a hair
    // more than 50 frames, and 50 are expected.
    double seconds;
    long long frames;
  } cases[] = {{1.0f / 60, 1, 60}, {0.02f, 1, 50}, {1.0f / 60, 0.01, 1}, {1.0f / 30, 2.5, 75}, {0.02f, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.seconds << " s at " << c.frameTime);
    HeadlessHost host({.frameTime = c.frameTime});
    host.world().time().targetFrameRate = 300;  // a headless host keeps its own pace
    EXPECT_EQ(host.RunSeconds(c.seconds), c.frames);
    EXPECT_EQ(host.world().time().frameCount, c.frames);
  }
}

TEST(HeadlessHost, RunUntilStopsAtTheFirstFrameTheConditionHolds) {
  HeadlessHost host;
  const Time& t = host.world().time();
  EXPECT_TRUE(host.RunUntil([&] { return t.frameCount >= 42; }, 10));
  EXPECT_EQ(t.frameCount, 42);
  EXPECT_TRUE(host.RunUntil([] { return true; }, 10));  // already holds: no frame
  EXPECT_EQ(t.frameCount, 42);
  // The limit is in seconds of host time: 0.5 s at 1/60 s is 30 frames, which takes the count from
  // 42 to 72.
  EXPECT_FALSE(host.RunUntil([] { return false; }, 0.5));
  EXPECT_EQ(t.frameCount, 72);
}

TEST(HeadlessHost, TheBeforeFrameHookFeedsTheFrameThatFollows) {
  HeadlessHost host;
  int input = 0;
  InputReader& reader = host.world().CreateGameObject("reader").AddComponent<InputReader>();
  reader.input = &input;
  // The hook runs before the frame counter moves, so it reads 0 ahead of the first frame and
  // writes 1.
  host.SetBeforeFrame([&](World& world) { input = static_cast<int>(world.time().frameCount) + 1; });
  host.RunFrames(4);
  // Each frame's Update sees what the hook wrote just before that frame.
  EXPECT_EQ(reader.seen, (std::vector<int>{1, 2, 3, 4}));
}

TEST(HeadlessHost, AQuitEndsEveryRun) {
  HeadlessHost host;
  host.world().CreateGameObject("quitter").AddComponent<Quitter>().atFrame = 5;
  // The frame that asks to quit is finished and counted. The request then stays set, so the later
  // runs end without a frame.
  EXPECT_EQ(host.RunFrames(100), 5);
  EXPECT_TRUE(host.quitRequested());
  EXPECT_EQ(host.RunFrames(10), 0);
  EXPECT_EQ(host.RunSeconds(1), 0);
  EXPECT_FALSE(host.RunUntil([] { return false; }, 1));
  EXPECT_EQ(host.world().time().frameCount, 5);
}

TEST(HeadlessHost, ScenesSystemsAndSeed) {
  HeadlessHost host({.seed = 1234});
  // Must exist before the scene is loaded in order to catch the line that the load writes.
  runtime_test::LogCapture log(host.world());
  host.Install(std::make_unique<Service>());
  host.RegisterScene(0, "Splash", [](World& world, Scene&) { world.CreateGameObject("logo"); });
  host.LoadFirstScene(0);
  EXPECT_NE(host.world().Find("logo"), nullptr);
  EXPECT_EQ(log.lines(), (std::vector<std::string>{"scene loaded: Splash (0, single)"}));
  EXPECT_EQ(host.world().Get<Service>().value, 7);
  EXPECT_EQ(host.world().time().frameCount, 0);

  Random same(1234);
  // Equal first draws need the same seed and also a world that has drawn nothing yet, so the
  // set-up above must not use the world's generator.
  EXPECT_EQ(host.world().random().NextBits(), same.NextBits());
}

}  // namespace
