/*
 * Runs the game in an SDL window, with input, audio, haptics and GL rendering installed into the
 * world around one GL context. Open creates the context, and Install must follow before the first
 * frame because it builds the event pump. Each frame, BeginFrame stamps the start time, settles
 * the time step and pumps events; EndFrame presents the image and waits out the rest of the frame,
 * counting from that same stamp.
 */
#include "app/WindowFrontend.h"

#include <SDL.h>

#include <algorithm>
#include <thread>

#include "engine/audio/SdlAudioDevice.h"
#include "engine/haptics/InstallHaptics.h"
#include "engine/host/EngineSetup.h"
#include "engine/input/InstallInput.h"
#include "engine/render/InstallRendering.h"
#include "engine/render/gl/InstallGlRenderer.h"
#include "engine/render/gl/Screenshot.h"
#include "engine/ui/InstallUi.h"

namespace app {
namespace {
// Used when the game asks for a rate of zero or less, which would otherwise break the division in
// EndFrame.
constexpr int kDefaultFrameRate = 60;
constexpr float kLongestFrame = 0.1f;  // a stall (dragging the window) is not a game-time leap

// While the bots play, the player's own input is read and dropped.
class DiscardingSink final : public platform::InputSink {
 public:
  void PointerDown(int, platform::Vec2) override {}
  void PointerMove(int, platform::Vec2) override {}
  void PointerUp(int, platform::Vec2) override {}
  void PointerCancel(int) override {}
  void TextTyped(std::string_view) override {}
};
}  // namespace

std::unique_ptr<WindowFrontend> WindowFrontend::Open(int width, int height, std::optional<float> fixedSeconds,
                                                     bool scriptedInput, std::string& error) {
  // Leaves high-DPI drawing enabled; it has to be set before the window is created to take effect.
  SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
  // Vsync is off because EndFrame does the pacing; a blocking swap would add a second limit.
  auto context =
      engine::GlContext::Create({.title = "Archery", .width = width, .height = height, .vsync = false}, &error);
  if (!context) return nullptr;
  return std::unique_ptr<WindowFrontend>(new WindowFrontend(std::move(context), fixedSeconds, scriptedInput));
}

WindowFrontend::WindowFrontend(std::unique_ptr<engine::GlContext> context, std::optional<float> fixedSeconds,
                               bool scriptedInput)
    : context_(std::move(context)), fixedSeconds_(fixedSeconds), useScriptedInput_(scriptedInput) {}

// Members die in reverse order, so the pump goes before the spare input source and the context
// whose window it was given.
WindowFrontend::~WindowFrontend() = default;

void WindowFrontend::Install(platform::World& world) {
  auto source = std::make_unique<engine::SdlInputSource>();
  // The raw pointer is taken before ownership moves away in either branch below, since the pump
  // needs the source in both.
  sdlInput_ = source.get();
  if (useScriptedInput_) {
    spareSource_ = std::move(source);  // the window's events still arrive, the bots play
    scripted_ = &engine::InstallScriptedInput(world);
  } else {
    engine::InstallInput(world, std::move(source));
  }
  engine::InstallUi(world);
  engine::InstallSimulation(world);
  engine::InstallSdlAudio(world);
  auto rumble = std::make_unique<engine::SdlRumbleOutput>();
  rumble_ = rumble.get();
  engine::InstallHaptics(world, std::move(rumble));
  engine::InstallRenderingCommon(world);
  engine::InstallGlRenderer(world, *context_);
  pump_ = std::make_unique<engine::SdlEventPump>(context_->window(), world, *sdlInput_, rumble_);
  world.log().Write("window: " + context_->version() + " on " + context_->rendererName());
  // Restarts the clock after the slow setup, so the first measured frame does not include it.
  lastFrame_ = Clock::now();
}

float WindowFrontend::BeginFrame(platform::World& world) {
  frameStart_ = Clock::now();
  const float measured = std::chrono::duration<float>(frameStart_ - lastFrame_).count();
  lastFrame_ = frameStart_;
  // A measured stall of 0.25 s becomes 0.1 s, and a near-zero frame becomes 0.0001 s, so the step
  // stays positive. A fixed step is passed on unclamped.
  const float seconds = fixedSeconds_ ? *fixedSeconds_ : std::clamp(measured, 1e-4f, kLongestFrame);
  pump_->Pump(seconds);
  if (spareSource_) {
    DiscardingSink discard;
    // Polled after the pump, so that this frame's window events are the ones thrown away.
    spareSource_->Poll(discard);
  }
  return seconds;
}

void WindowFrontend::EndFrame(platform::World& world) {
  context_->SwapBuffers();
  const int rate = world.time().targetFrameRate > 0 ? world.time().targetFrameRate : kDefaultFrameRate;
  const auto budget = std::chrono::duration<double>(1.0 / rate);
  // Counted from the frame's start, so work and swap use up the budget: at 60 frames a second it
  // is about 16.7 ms, and 10 ms of work leaves 6.7 ms to wait. A 20 ms frame does not wait, and
  // its lateness is not made up later.
  const auto deadline = frameStart_ + std::chrono::duration_cast<Clock::duration>(budget);
  // Sleep most of the way, then yield to the deadline: sleeps overshoot by a millisecond or so.
  while (Clock::now() + std::chrono::milliseconds(2) < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  while (Clock::now() < deadline) std::this_thread::yield();
}

bool WindowFrontend::WriteScreenshot(const std::string& path, std::string& error) {
  if (!engine::Screenshot::Capture(context_->drawableWidth(), context_->drawableHeight()).WritePng(path)) {
    error = "cannot write " + path;
    return false;
  }
  return true;
}

}  // namespace app
