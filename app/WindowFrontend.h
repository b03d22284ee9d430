// The host of a player: a resizable portrait window with an OpenGL 3.3 context, the mouse, touch
// and a game pad as input, rumble as haptics, SDL audio, and a frame limiter that keeps to the
// frame rate the game asks for.
#pragma once

#include <chrono>
#include <memory>
#include <optional>

#include "app/Frontend.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/gl/GlContext.h"
#include "engine/window/SdlEventPump.h"
#include "engine/window/SdlInputSource.h"
#include "engine/window/SdlRumbleOutput.h"

namespace app {

class WindowFrontend final : public Frontend {
 public:
  // Null with the reason when no window can be opened. `fixedSeconds` replaces measured frame
  // times (for reproducible windowed runs).
  static std::unique_ptr<WindowFrontend> Open(int width, int height, std::optional<float> fixedSeconds,
                                              bool scriptedInput, std::string& error);
  ~WindowFrontend() override;

  void Install(platform::World& world) override;
  float BeginFrame(platform::World& world) override;
  void EndFrame(platform::World& world) override;
  bool WriteScreenshot(const std::string& path, std::string& error) override;

  engine::ScriptedInput* scriptedInput() const { return scripted_; }

 private:
  using Clock = std::chrono::steady_clock;
  WindowFrontend(std::unique_ptr<engine::GlContext> context, std::optional<float> fixedSeconds, bool scriptedInput);

  std::unique_ptr<engine::GlContext> context_;
  std::optional<float> fixedSeconds_;
  bool useScriptedInput_;
  engine::SdlInputSource* sdlInput_ = nullptr;
  engine::ScriptedInput* scripted_ = nullptr;
  engine::SdlRumbleOutput* rumble_ = nullptr;
  std::unique_ptr<engine::SdlInputSource> spareSource_;  // reads the window when bots play
  std::unique_ptr<engine::SdlEventPump> pump_;
  Clock::time_point lastFrame_;
  Clock::time_point frameStart_;
};

}  // namespace app
