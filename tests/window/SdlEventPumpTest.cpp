// The SDL front-end turns window events into the engine's touches and pause moments. Runs on
// SDL's offscreen video driver, so no display is needed.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>

#include "engine/input/InstallInput.h"
#include "engine/window/SdlEventPump.h"
#include "engine/window/SdlInputSource.h"
#include "platform/device/Screen.h"
#include "platform/object/Component.h"
#include "platform/runtime/World.h"

namespace {

using platform::TouchPhase;

// Counts the callbacks themselves, so a repeated pause or resume shows up even when the world's
// paused flag looks right.
struct PauseProbe : platform::Component {
  int pauses = 0, resumes = 0;
  // The conditional yields the chosen member itself, not a copy, so the increment lands in that
  // counter.
  void OnApplicationPause(bool paused) override { ++(paused ? pauses : resumes); }
};

class SdlEventPumpTest : public ::testing::Test {
 protected:
  // Reference-counted start and stop: the GL driver pin of the test support keeps video running.
  static constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;

  void SetUp() override {
    // The final 0 keeps a driver already set in the environment. SDL reads the variable when video
    // starts, so this has to come before the init call.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    if (SDL_InitSubSystem(kSubsystems) != 0) GTEST_SKIP() << SDL_GetError();
    window_ = SDL_CreateWindow("test", 0, 0, 540, 960, SDL_WINDOW_HIDDEN);
    if (!window_) GTEST_SKIP() << SDL_GetError();
    // Differs from the 540x960 window, so a width of 540 read later has to come from the pump.
    world_.Provide(std::make_unique<platform::Screen>(100, 100));
    auto source = std::make_unique<engine::SdlInputSource>();
    // The plain pointer is taken before ownership moves away on the next line, because the pump
    // needs the same source.
    source_ = source.get();
    input_ = &engine::InstallInput(world_, std::move(source));
    pump_ = std::make_unique<engine::SdlEventPump>(window_, world_, *source_, nullptr);
  }
  void TearDown() override {
    // The pump was given the window, so it goes first. TearDown runs even when SetUp skipped,
    // hence the null check on the window.
    pump_.reset();
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(kSubsystems);
  }

  // SDL copies the event into its queue, so passing the address of a parameter is enough. A result
  // of 1 means queued; 0 means an event filter dropped it.
  void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
  void Mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    e.button.windowID = SDL_GetWindowID(window_);
    Push(e);
  }
  // Pumping comes first, so the world's frame already sees the events queued before it.
  void Frame() {
    pump_->Pump(1.0f / 60);
    world_.RunFrame(1.0f / 60);
  }

  platform::World world_;
  SDL_Window* window_ = nullptr;
  engine::SdlInputSource* source_ = nullptr;
  platform::Input* input_ = nullptr;
  std::unique_ptr<engine::SdlEventPump> pump_;
};

TEST_F(SdlEventPumpTest, MouseIsFingerZeroWithPixelsFromTheLowerLeft) {
  // No frame has run yet, so the size was taken over while the pump was being constructed.
  EXPECT_EQ(world_.Get<platform::Screen>().width(), 540);  // the pump read the window size

  Mouse(SDL_MOUSEBUTTONDOWN, 100, 60);
  Frame();
  ASSERT_EQ(input_->touchCount(), 1);
  EXPECT_EQ(input_->GetTouch(0).fingerId, 0);
  EXPECT_EQ(input_->GetTouch(0).phase, TouchPhase::Began);
  EXPECT_FLOAT_EQ(input_->GetTouch(0).position.x, 100);
  // SDL measures y from the top and touches from the bottom: 960 - 60 = 900.
  EXPECT_FLOAT_EQ(input_->GetTouch(0).position.y, 900);

  SDL_Event move{};
  move.type = SDL_MOUSEMOTION;
  move.motion.x = 120;
  move.motion.y = 60;
  Push(move);
  Frame();
  EXPECT_EQ(input_->GetTouch(0).phase, TouchPhase::Moved);

  Mouse(SDL_MOUSEBUTTONUP, 120, 60);
  Frame();
  EXPECT_EQ(input_->GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(SdlEventPumpTest, TouchFingersGetTheirOwnIds) {
  // SDL gives finger positions as fractions of the window, with y running downwards, and finger
  // ids that need not be small or consecutive.
  auto finger = [&](Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    Push(e);
  };
  finger(SDL_FINGERDOWN, 7001, 0.5f, 0.5f);
  finger(SDL_FINGERDOWN, 7002, 0.25f, 0.75f);
  Frame();
  ASSERT_EQ(input_->touchCount(), 2);
  EXPECT_NE(input_->GetTouch(0).fingerId, input_->GetTouch(1).fingerId);
  // The second finger: 0.25 * 540 = 135 across and (1 - 0.75) * 960 = 240 up.
  EXPECT_FLOAT_EQ(input_->GetTouch(1).position.x, 135);
  EXPECT_FLOAT_EQ(input_->GetTouch(1).position.y, 240);
}

// Lost focus and minimising are separate reasons to pause, and the world resumes once neither
// holds.
TEST_F(SdlEventPumpTest, FocusLossPausesAndFocusGainResumes) {
  auto& probe = world_.CreateGameObject("probe").AddComponent<PauseProbe>();
  auto windowEvent = [&](Uint8 kind) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = kind;
    e.window.windowID = SDL_GetWindowID(window_);
    Push(e);
  };
  windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  Frame();
  EXPECT_TRUE(world_.applicationPaused());
  // Both events land in one frame: focus returns, but the window is now minimised, so the pause
  // goes on without a second callback.
  windowEvent(SDL_WINDOWEVENT_MINIMIZED);
  windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  Frame();
  EXPECT_TRUE(world_.applicationPaused()) << "still minimised";
  windowEvent(SDL_WINDOWEVENT_RESTORED);
  Frame();
  EXPECT_FALSE(world_.applicationPaused());
  EXPECT_EQ(probe.pauses, 1);
  EXPECT_EQ(probe.resumes, 1);
}

TEST_F(SdlEventPumpTest, ClosingTheWindowAsksTheWorldToQuit) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  Push(quit);
  Frame();
  // Closing is recorded as a request on the world, which the frame leaves standing for its owner
  // to read.
  EXPECT_TRUE(world_.quitRequested());
}

}  // namespace
